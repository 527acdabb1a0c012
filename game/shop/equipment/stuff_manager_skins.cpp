/*
 * Keeps the skin part of the loadout and draws it on figures. The loadout maps each slot to an
 * item id, with 0 for an empty slot, and an item that covers several slots has its id in all of
 * them. EquipSkin and UnequipSkin edit these entries, bring along related accessories or
 * abilities, and then redraw. Clothes are shown by changing the mesh of a view, accessories by
 * copying a model under a placeholder. In both cases the item's first occupied slot decides where
 * it is drawn.
 */
#include "engine/render/mesh_view.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/foundation/utilities/game_utils.hpp"
#include "game/shop/equipment/stuff_helper.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/expected_kind.hpp"
#include "game/shop/items/game_item_ability.hpp"
#include "game/shop/items/game_item_skin.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/loadout/player_store_profile.hpp"

using namespace engine;
using Game::Shop::Loadout;
using Game::Shop::PlayerStoreProfile;

namespace Game::Items {
namespace {

constexpr SkinSlot kAccessorySlots[] = {SkinSlot::Hat,          SkinSlot::Mask,          SkinSlot::Glass,
                                        SkinSlot::LeftBracelet, SkinSlot::RightBracelet, SkinSlot::LeftHuckle,
                                        SkinSlot::RightHuckle,  SkinSlot::LeftPalm,      SkinSlot::RightPalm,
                                        SkinSlot::LeftToe,      SkinSlot::RightToe};

// Returns a reference into the current loadout, so assigning to the result changes what is worn.
int& WornIn(SkinSlot slot) { return PlayerStoreProfile::CurrentLoadout().Skin[Loadout::KeyFromSkinSlot(slot)]; }

int IdIn(const Loadout& loadout, SkinSlot slot) {
    const int* id = loadout.Skin.Find(Loadout::KeyFromSkinSlot(slot));
    return id ? *id : 0;
}

const Loadout& OrCurrent(const Loadout* loadout) { return loadout ? *loadout : PlayerStoreProfile::CurrentLoadout(); }

// Only clothes bring accessories. Any other skin gives an empty list, so the loops over it do
// nothing.
std::vector<Ref<GameItemAccessory>> AccessoriesOf(Ref<GameItemSkin> skin) {
    const auto clothes = skin.As<GameItemClothes>();
    return clothes ? clothes->RelatedAccesories : std::vector<Ref<GameItemAccessory>>();
}

void ClotheAnAccessory(const GameItemAccessory& accessory, Ref<Object> placeholder) {
    if (!accessory.ModelPrefab) return Log::Error("Accesorry model doesn't exist.");
    const Ref<Object> model = accessory.ModelPrefab->Copy(placeholder);
    // Position, rotation and scale are reset so that the model sits right on the placeholder,
    // whatever pose its prefab has.
    model->SetLocalPose(kZero, {});
    model->SetLocalScale(kOne);
}

}  // namespace

int StuffManager::IDInSkinSlot(SkinSlot slot) { return WornIn(slot); }

Ref<GameItem> StuffManager::ItemInSkinSlot(SkinSlot slot) { return ItemsManager::Instance()->GetItem(WornIn(slot)); }

std::vector<Ref<GameItem>> StuffManager::GetSkinConflicts(Item item) {
    std::vector<Item> conflicts;
    const auto skin = item.As<GameItemSkin>();
    // Starts at 1 because the first slot is where the item itself is drawn. For an item in Body
    // and Arms, a worn one that covers only Arms is a conflict, while one that also starts at Body
    // is not. An item that is no skin gives an empty list.
    for (int i = 1; skin && i < Count(skin->OccupiedSlots); ++i) {
        const auto other = ItemInSkinSlot(skin->OccupiedSlots[i]).As<GameItemSkin>();
        if (other && other->OccupiedSlots.at(0) != skin->OccupiedSlots[0]) conflicts.emplace_back(other);
    }
    return conflicts;
}

void StuffManager::ProceedSkin(Item item, bool equipOnly) {
    const Skin skin = Expect<GameItemSkin>(item, "Trying to proceed unknown item as skin.");
    if (!skin) return;
    AlredyEquiped(item) && !equipOnly ? UnequipSkin(skin, true) : EquipSkin(skin);
}

void StuffManager::EquipSkin(Skin skin, bool withoutUpdate) {
    // Pushed-out skins leave all their slots, not just the shared ones: putting a Body item over
    // one in Body and Arms empties Arms too. This has to come before the new id is written. The
    // skin itself is skipped, so equipping it twice does not take it off, and an empty slot passes
    // null, which UnequipSkin ignores.
    for (const SkinSlot slot : skin->OccupiedSlots) {
        if (const auto other = ItemInSkinSlot(slot).As<GameItemSkin>(); other != skin) UnequipSkin(other, true, true);
    }
    for (const SkinSlot slot : skin->OccupiedSlots) WornIn(slot) = skin->ID;
    // Nested calls skip the redraw, leaving a single one to the outermost call.
    for (const Skin accessory : AccessoriesOf(skin)) EquipSkin(accessory, true);
    if (!withoutUpdate) RedrawHeroes();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipSkin(Skin skin, bool withAbility, bool withoutUpdate) {
    if (!skin) return;
    for (const SkinSlot slot : skin->OccupiedSlots) {
        // Clears only the entries that still hold this skin, so that another item's entry
        // survives.
        if (WornIn(slot) == skin->ID) WornIn(slot) = 0;
    }
    for (const Skin accessory : AccessoriesOf(skin)) UnequipSkin(accessory, true, true);
    if (!withoutUpdate) RedrawHeroes();
    if (withAbility) {
        for (const auto ability : skin->RelatedAbilitys) UnequipAbility(ability, false);
    }
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::RedrawHeroes() {
    const auto heroes = Character::PlayerManager::Instance();
    std::vector helpers{CurrentHelper(), CurrentHelperRagdoll()};
    // The hero in play may be the default one, which should not be dressed twice.
    AddOnce(helpers, heroes->CurrentStuffHelper);
    AddOnce(helpers, heroes->PlayerRagdoll()->Find<StuffHelper>());
    for (const Helper helper : helpers) {
        if (!helper) continue;
        UpdateAllAccesories(helper);
        UpdateClothes(helper);
    }
}

void StuffManager::UpdateClothes(Helper helper, const Loadout* loadout) {
    if (!helper) helper = CurrentHelper();
    for (const auto& [key, id] : OrCurrent(loadout).Skin) {
        if (const auto clothes = ItemsManager::Instance()->GetItem(id).As<GameItemClothes>())
            DrawClothes(*clothes, helper, true);
    }
    // A default garment gives way as soon as one of its slots is taken: if it covers Body and
    // Arms, an item in Arms is enough to skip it.
    const auto taken = [&](SkinSlot slot) { return IdIn(OrCurrent(loadout), slot) != 0; };
    for (const auto clothes : helper->DefaultClotheses) {
        if (std::ranges::none_of(clothes->OccupiedSlots, taken)) DrawClothes(*clothes, helper, !clothes->HideByDefault);
    }
}

void StuffManager::DrawClothes(const GameItemClothes& clothes, Helper helper, bool shown) {
    // All the slots are switched off first because the mesh goes only into the first one's view,
    // and the others would go on showing what they had. This happens even when shown is false,
    // which is how a garment hidden by default leaves its slots bare.
    for (const SkinSlot slot : clothes.OccupiedSlots) ClearSkinSlot(slot, helper);
    const auto view = helper->SlotRenderers.GetRenderer(clothes.OccupiedSlots.at(0));
    if (!view || !shown) return;
    view->Mesh = clothes.SkinMesh;
    view->Materials = clothes.SkinMaterials;
    view->SetEnabled(true);
}

void StuffManager::ClearSkinSlot(SkinSlot slot, Helper helper) {
    if (const auto view = helper->SlotRenderers.GetRenderer(slot)) view->SetEnabled(false);
}

void StuffManager::UpdateAllAccesories(Helper helper, const Loadout* loadout) {
    for (const SkinSlot slot : kAccessorySlots)
        UpdateOneAccesory(helper ? helper : CurrentHelper(), OrCurrent(loadout), slot);
}

void StuffManager::UpdateOneAccesory(Helper helper, const Loadout& loadout, SkinSlot slot) {
    const Ref<Object> placeholder = helper->GetPlaceholder(slot);
    if (!placeholder) return;
    // Old models go before the loadout is consulted, so an emptied slot ends up with nothing on
    // it.
    ExtensionMethods::DestroyChildrens(*placeholder);
    const auto accessory = ItemsManager::Instance()->GetItem(IdIn(loadout, slot)).As<GameItemAccessory>();
    // An accessory that covers both bracelet slots, the left one first, gets one model on the
    // left; the right placeholder stays empty.
    if (accessory && accessory->OccupiedSlots.at(0) == slot) ClotheAnAccessory(*accessory, placeholder);
}

}  // namespace Game::Items
