/*
 * Turns an item into its effect on the hero, whether it is worn, activated, paid out or put in the
 * garage. EquipItem dispatches on the item's type, and the handlers here cast the item to its kind
 * and do nothing if that fails. Init loads the stored loadout before EquipAll applies it again.
 * Handlers also reach into each other: an ability brings its skins, and a skin that is pushed out
 * takes its abilities along.
 */
#include "game/shop/equipment/stuff_manager.hpp"

#include "game/character/player/player_manager.hpp"
#include "game/foundation/respawners/object_respawner.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/statistics/statistics_manager.hpp"
#include "game/shop/equipment/stuff_helper.hpp"
#include "game/shop/items/expected_kind.hpp"
#include "game/shop/items/game_item_ability.hpp"
#include "game/shop/items/game_item_ammo.hpp"
#include "game/shop/items/game_item_bonus.hpp"
#include "game/shop/items/game_item_pack.hpp"
#include "game/shop/items/game_item_power_up.hpp"
#include "game/shop/items/game_item_skin.hpp"
#include "game/shop/items/game_item_vehicle.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/vehicles/garage/garage_manager.hpp"
#include "game/weapons/ammo/ammo_manager.hpp"

using namespace engine;
using Game::Character::PlayerAbilityManager;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerManager;
using Game::Shop::PlayerStoreProfile;

namespace Game::Items {
namespace {

/// An ability of any kind goes here unless the player chooses its slot.
constexpr int kUsualAbilitySlot = 1;

}  // namespace

DESCRIBE(StuffManager) {
    STATE(ActivePowerUps);
    METHODS(EquipItem, AlredyEquiped, EquipWeapon, EquipAbility, ActivateLastPlayerChanger);
}

void StuffManager::Init() {
    // Registered before the loadout is applied, so that Instance() can already find this object.
    Service<StuffManager>::Register(this);
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

// Null while there is no PlayerManager, which EquipAll takes as a sign that there is nobody to
// dress.
Ref<StuffHelper> StuffManager::CurrentHelper() {
    const auto heroes = PlayerManager::Instance();
    return heroes ? heroes->DefaultStuffHelper : nullptr;
}

Ref<StuffHelper> StuffManager::CurrentHelperRagdoll() { return PlayerManager::Instance()->DefaultRagdollStuffHelper; }

void StuffManager::EquipAll() {
    if (!CurrentHelper()) return;
    RestoreWeapons();
    // A skin that covers two slots comes up twice. Because equipOnly is set, the second pass puts
    // it on again instead of taking it off.
    for (const auto& [key, id] : PlayerStoreProfile::CurrentLoadout().Skin)
        EquipItem(ItemsManager::Instance()->GetItem(id), true);
}

void StuffManager::EquipItem(Item item, bool equipOnly) {
    if (!item) return;
    GlobalComponent::Qwest::GameEventManager::Instance()->Event().EquipItemEvent(item->ID);
    switch (item->Type) {
        // These store the loadout themselves.
        case ItemsTypes::Weapon: return ProceedWeapon(item, equipOnly);
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory: return ProceedSkin(item, equipOnly);
        case ItemsTypes::Ability: return ProceedAbility(item, equipOnly);

        // The cases from here on break instead of returning, so the save after the switch covers
        // them.
        case ItemsTypes::PatronContainer: ProceedPatronContainer(item); break;
        case ItemsTypes::Pack: ProceedPack(item); break;
        case ItemsTypes::Bonus: ProceedBonus(item); break;
        case ItemsTypes::PowerUp: ProceedPowerUp(item); break;
        case ItemsTypes::Vehicle: ProceedVehicle(item); break;
        // Has no effect here, but without this case it would be logged as an unknown type.
        case ItemsTypes::Medicine: break;
        default: Log::Error("Unknown item type");
    }
    PlayerStoreProfile::SaveLoadout();
}

// Weapons are searched before skins and the first match wins, so an item in several slots yields
// one key. The item must not be null.
std::optional<std::string> StuffManager::LoadoutKeyOf(Item item) {
    const Shop::Loadout& loadout = PlayerStoreProfile::CurrentLoadout();
    for (const auto* entries : {&loadout.Weapons, &loadout.Skin}) {
        for (const auto& [key, id] : *entries) {
            if (id == item->ID) return key;
        }
    }
    return std::nullopt;
}

// Power-ups, abilities and vehicles answer from their own state, because LoadoutKeyOf looks only
// through the weapon and skin entries.
bool StuffManager::AlredyEquiped(Item item) {
    if (const auto powerUp = item.As<GameItemPowerUp>()) return powerUp->isActive;
    if (const auto ability = item.As<GameItemAbility>()) return PlayerAbilityManager::IsAbilityAdded(ability);
    if (const auto vehicle = item.As<GameItemVehicle>())
        return GarageManager::Instance()->MainRespawner->ObjectPrefab == vehicle->VehiclePrefab;
    return LoadoutKeyOf(item).has_value();
}

void StuffManager::ActivateLastPlayerChanger() {
    // An id of 0 means that there is nothing to restore.
    if (const int id = PlayerStoreProfile::LoadPlayerChangerID()) EquipItem(ItemsManager::Instance()->GetItem(id));
}

void StuffManager::ProceedAbility(Item item, bool equipOnly) {
    const auto ability = Expect<GameItemAbility>(item, "Trying to proceed unknown item as ability.");
    if (!ability) return;
    // An ability that is off goes into the usual slot. One that is on comes off together with its
    // skins, or with equipOnly stays in whatever slot it has.
    if (!PlayerAbilityManager::IsAbilityAdded(ability)) {
        EquipAbility(ability, kUsualAbilitySlot);
    } else if (!equipOnly) {
        UnequipAbility(ability, true);
    }
}

void StuffManager::EquipAbility(Ref<GameItemAbility> ability, int slotIndex) {
    // Left in its old slot too, it would be switched off by whatever takes that one.
    if (PlayerAbilityManager::IsAbilityAdded(ability)) PlayerAbilityManager::RemoveAbility(ability);
    PlayerAbilityManager::AddAbility(ability, slotIndex);
    // Each skin may push out others from its slots, and with them the abilities tied to those.
    for (const Skin skin : ability->RelatedSkins) EquipSkin(skin);
}

// UnequipSkin calls this with withSkin false and is itself called here with withAbility false.
// Each side thus leaves out the half that the caller is handling, which keeps the two from calling
// each other endlessly.
void StuffManager::UnequipAbility(Ref<GameItemAbility> ability, bool withSkin) {
    PlayerAbilityManager::RemoveAbility(ability);
    if (!withSkin) return;
    for (const Skin skin : ability->RelatedSkins) {
        // SkinCanBeRemoved decides, so a skin may stay on after its ability has gone.
        if (PlayerAbilityManager::SkinCanBeRemoved(skin, ability)) UnequipSkin(skin, false);
    }
}

void StuffManager::ProceedPatronContainer(Item item) {
    if (const auto ammo = Expect<GameItemAmmo>(item, "Trying to proceed unknown item as ammo."))
        AmmoManager::Instance()->UpdateAmmo(ammo->AmmoType);
}

void StuffManager::ProceedPack(Item item) {
    const auto pack = Expect<GameItemPack>(item, "Trying to proceed unknown item as ItemPack.");
    if (!pack) return;
    const auto shop = Shop::ShopManager::Instance();
    {
        // The destructor resets the flag even if Give throws. The block ends before the dialogs
        // are opened, so weapons chosen there are no longer treated as part of the handover.
        struct Packing {
            Packing() { packing = true; }
            ~Packing() { packing = false; }
            Packing(const Packing&) = delete;
            Packing& operator=(const Packing&) = delete;
        } const handingOver;
        for (const Item packed : pack->PackedItems) shop->Give(packed);
    }
    // Those that found no free slot are asked for, one after another.
    if (!Shop::ShopManager::IsOpen()) return;
    for (const Item packed : pack->PackedItems) {
        // If a pack holds weapons A and B and only A got a slot, only B opens the dialog.
        if (packed.As<GameItemWeapon>() && !LoadoutKeyOf(packed)) shop->OpenDialogPanel(packed);
    }
}

void StuffManager::ProceedBonus(Item item) {
    const auto bonus = Expect<GameItemBonus>(item, "Trying to proceed unknown item as bonus.");
    if (!bonus) return;
    // The level can only rise: a bonus of 2 changes nothing at level 3, but lifts level 1 to 2.
    if (bonus->BonusType == BonusTypes::VIP && bonus->BonusValue > PlayerInfoManager::VipLevel())
        PlayerInfoManager::SetVipLevel(bonus->BonusValue);
    if (bonus->BonusType == BonusTypes::Money)
        PlayerInfoManager::Instance()->ChangeInfoValue(Character::PlayerInfoType::Money, bonus->BonusValue);
}

void StuffManager::ProceedPowerUp(Item item) {
    const auto powerUp = Expect<GameItemPowerUp>(item, "Trying to proceed unknown item as PowerUp.");
    if (!powerUp) return;
    // Statistics are optional here, and are updated before the toggle changes isActive.
    if (const auto statistics = StatisticsManager::Instance()) statistics->UpdateLovelyTransformers();
    powerUp->isActive ? powerUp->Deactivate() : powerUp->Activate();
}

void StuffManager::ProceedVehicle(Item item) {
    if (const auto vehicle = Expect<GameItemVehicle>(item, "Trying to proceed unknown item as vehicle."))
        GarageManager::Instance()->SetVehicle(vehicle);
}

}  // namespace Game::Items
