/*
 * Gives each kind of pick-up its effect on the player. Every override applies the effect and its
 * message first and calls PickUp::TakePickUp last, because that call sends the object back to its
 * pool or destroys it. Anything that needs the host or its position has to come before it. An
 * override that returns early leaves the pick-up in the world, to be touched again.
 */
#include "game/foundation/pickups/pickup_kinds.hpp"

#include "game/character/displays/use_medic.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/foundation/collections/collection_pickups_manager.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/tasks/base_task.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/panels/shop_info_panel.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/ui/log/in_game_log_manager.hpp"
#include "game/weapons/ammo/ammo_manager.hpp"
#include "game/weapons/weapon.hpp"

using namespace engine;
using Game::Character::PlayerManager;

namespace Game::GlobalComponent {

namespace {

constexpr int kCollectionPay = 300;
/// Shares of the greatest health, by size.
constexpr std::array healthPacksValue{0.2f, 0.4f, 0.8f};

void Announce(MessageType type, const std::string& text) {
    InGameLogManager::Instance()->RegisterNewMessage(type, text);
}

void Pay(int amount, bool withVipBonus) {
    Announce(MessageType::Money, std::to_string(amount));
    Character::PlayerInfoManager::Instance()->ChangeInfoValue(Character::PlayerInfoType::Money, amount, withVipBonus);
}

}  // namespace

REGISTER_TYPE(MoneyPickup);
DESCRIBE(BulletsPickup) { FIELDS(BulletType); }
DESCRIBE(HealthPickup) { FIELDS(HealthPackType); }
DESCRIBE(EnergyPickup) { FIELDS(enegryCountInPickUp); }
DESCRIBE(WeaponPickup) { FIELDS(GameItemWeaponId); }
DESCRIBE(QuestPickUp) { type.Field("type", &QuestPickUp::type); }
DESCRIBE(CollectionPickup) { FIELDS(CollectionType); }

void MoneyPickup::TakePickUp() {
    // The upper end is left out of the draw, so the 1 is added to make 120 possible: the sum is 80
    // to 120.
    Pay(Random().Between(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1), true);
    PickUp::TakePickUp();
}

void BulletsPickup::TakePickUp() {
    AmmoManager::Instance()->AddAmmo(BulletType);
    Announce(MessageType::Bullets, AmmoName(BulletType));
    PickUp::TakePickUp();
}

void HealthPickup::TakePickUp() {
    // With medicine in use the kit is stored whatever the player's health is, and its size does
    // not matter.
    if (const auto medicine = UI::UseMedic::Instance(); medicine && medicine->useMedicine) {
        Announce(MessageType::Item, "+1 Medicine");
        medicine->SetMedicCount(medicine->MedicCount() + 1);
        medicine->UpdateValueText();
    } else {
        const CharacterStat& health = *PlayerManager::Hero().Health;
        // Leaving before the base call keeps the pick-up in the world, neither taken nor returned.
        if (health.Current >= health.Max) return;
        // The size is the index, so it must be a real one: Random is -1 and makes at() throw. A
        // Small pack with a greatest health of 99 gives 0.2 * 99 = 19.8, cut to 19, while the
        // message shows 20.
        const float share = healthPacksValue.at(static_cast<std::size_t>(HealthPackType));
        Announce(MessageType::HealthPack, std::to_string(ToInt(share * 100)));
        PlayerManager::Hero().AddHealth(std::trunc(share * health.Max));
    }
    PickUp::TakePickUp();
}

// There is no check for full stamina, so unlike a health pack this one is used up in any case.
void EnergyPickup::TakePickUp() {
    Announce(MessageType::Enegry, ToText(enegryCountInPickUp));
    PlayerManager::Hero().Stamina().SetAmount(enegryCountInPickUp);
    PickUp::TakePickUp();
}

void WeaponPickup::TakePickUp() {
    const auto WeaponItem = Items::ItemsManager::Instance()->GetItem(GameItemWeaponId).As<Items::GameItemWeapon>();
    const auto shop = Shop::ShopManager::Instance();
    // Ownership is asked before Give. A weapon already owned turns into ammunition of its type,
    // and either way it is equipped afterwards. The id must belong to a weapon item, since the
    // result of the cast is used unchecked.
    if (shop->BoughtAlredy(WeaponItem)) {
        AmmoManager::Instance()->AddAmmo(WeaponItem->Weapon->AmmoType);
    } else {
        shop->Give(WeaponItem);
    }
    shop->Equip(WeaponItem, true);
    Announce(MessageType::Item, Shop::ShopInfoPanel::NameOf(WeaponItem->ShopVariables));
    PointSoundManager::Instance()->PlayCustomClipAtPoint(Host().Position(),
                                                         PickUpManager::Instance()->WeaponItemPickupSound);
    // The collections manager may be absent. It is told while the host is still in place, before
    // the base call returns it.
    if (const auto collections = CollectionPickUpsManager::Instance()) collections->ElementWasTaken(Host());
    PickUp::TakePickUp();
}

void QuestPickUp::TakePickUp() {
    Announce(MessageType::QuestItem, EnumName(type));
    // The position is read before the return, because parking an object in its pool moves it to
    // zero.
    Qwest::GameEventManager::Instance()->Event().PickedQwestItemEvent(Host().Position(), type, RelatedTask.Get());
    PickUp::TakePickUp();
}

void CollectionPickup::TakePickUp() {
    if (const auto collections = CollectionPickUpsManager::Instance()) collections->ElementWasTaken(Host());
    // The pay is a fixed 300 without the VIP bonus, and it is given even when there is no
    // collections manager.
    Pay(kCollectionPay, false);
    PickUp::TakePickUp();
}

}  // namespace Game::GlobalComponent
