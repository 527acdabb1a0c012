#pragma once

#include "game/foundation/services/service.hpp"
#include "game/shop/items/skin_slot.hpp"

class GameItemClothes;
class GameItemSkin;
namespace Game::Shop {
struct Loadout;
}

namespace Game::Items {

class GameItem;
class GameItemAbility;
class GameItemPowerUp;
class GameItemWeapon;
class StuffHelper;

/// Applies items to the hero and takes them off, storing the loadout after every change.
class StuffManager final : public engine::Component {
public:
    using Item = engine::Ref<GameItem>;
    using Skin = engine::Ref<GameItemSkin>;
    using Helper = engine::Ref<StuffHelper>;

    static void Describe(engine::Type<StuffManager>& type);
    static engine::Ref<StuffManager> Instance() { return Service<StuffManager>::Found(); }

    /// They add and remove themselves.
    static inline engine::PerRun<std::vector<engine::Ref<GameItemPowerUp>>> ActivePowerUps;

    /// Loads the loadout and puts on its weapons and skins.
    void Init();
    static Helper CurrentHelper();
    static Helper CurrentHelperRagdoll();

    /// Toggles the item, or with `equipOnly` makes sure that it is on. A power-up is toggled either way.
    void EquipItem(Item item, bool equipOnly = false);
    /// Whether an item that is given is put on at once.
    static bool CanEquipInstantly(Item item, bool onBuy = false);
    static bool AlredyEquiped(Item item);
    void ActivateLastPlayerChanger();

    /// Unless `equipOnly`, a weapon that is on moves to the slot, or comes off if it is there already.
    static void EquipWeapon(engine::Ref<GameItemWeapon> item, int slotIndex, bool equipOnly = false);
    static void UnequipWeapon(const std::string& slotKey);
    static bool WeaponSlotIsEmpty(int slotIndex);

    void EquipAbility(engine::Ref<GameItemAbility> ability, int slotIndex);
    void UnequipAbility(engine::Ref<GameItemAbility> ability, bool withSkin);

    /// `withoutUpdate` leaves the figures as they look.
    void EquipSkin(Skin skin, bool withoutUpdate = false);
    void UnequipSkin(Skin skin, bool withAbility, bool withoutUpdate = false);
    static int IDInSkinSlot(SkinSlot slot);
    static Item ItemInSkinSlot(SkinSlot slot);
    static bool SkinSlotIsEmpty(SkinSlot slot) { return IDInSkinSlot(slot) == 0; }
    /// The skins that are drawn elsewhere but reach into the further slots of this one.
    static std::vector<Item> GetSkinConflicts(Item item);

    /// Both dress a figure; by default the default hero's, in the current loadout.
    static void UpdateClothes(Helper helper = {}, const Shop::Loadout* loadout = nullptr);
    static void UpdateAllAccesories(Helper helper = {}, const Shop::Loadout* loadout = nullptr);
    static void ClearSkinSlot(SkinSlot slot, Helper helper);
    /// Dresses the default hero, the one in play and their ragdolls.
    static void RedrawHeroes();

private:
    void OnDestroy() override { ActivePowerUps->clear(); }

    /// The key of the weapon or skin entry that holds the item.
    static std::optional<std::string> LoadoutKeyOf(Item item);
    void EquipAll();
    static void RestoreWeapons();

    static void ProceedWeapon(Item item, bool equipOnly);
    void ProceedSkin(Item item, bool equipOnly);
    void ProceedAbility(Item item, bool equipOnly);
    static void ProceedPatronContainer(Item item);
    static void ProceedPack(Item item);
    static void ProceedBonus(Item item);
    static void ProceedPowerUp(Item item);
    static void ProceedVehicle(Item item);

    /// A pack is being handed over: its weapons take free slots even with the shop open.
    static inline bool packing = false;

    static void DrawClothes(const GameItemClothes& clothes, Helper helper, bool shown);
    static void UpdateOneAccesory(Helper helper, const Shop::Loadout& loadout, SkinSlot slot);
};

}  // namespace Game::Items
