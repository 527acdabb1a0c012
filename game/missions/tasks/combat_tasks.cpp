/*
 * Runs the tasks that are settled by fighting: collecting what victims drop, reaching a combo, and
 * killing with a lent weapon. Starting a task sets up its marks or handlers, the handlers keep the
 * count, and the one that completes it calls MoveOn. Handlers on the shared combo and entity
 * managers are registered under the task and removed in Release, so a task that has ended no
 * longer hears them. Whatever a start changes in shared state, such as the locked weapon set, the
 * matching Release has to undo.
 */
#include "game/missions/tasks/combat_tasks.hpp"

#include "game/character/combos/combo_manager.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/pickups/pickup_kinds.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;
using Game::Character::PlayerManager;

namespace Game::GlobalComponent::Qwest {
namespace {

/// After a massacre, the ragdolls beyond this many metres are cleared away.
constexpr float kRagdollClearRadius = 100;

// Empty for an item that is not a weapon, which the massacre task takes to mean that nothing is
// lent or given back.
Ref<Items::GameItemWeapon> WeaponItem(int id) {
    return Items::ItemsManager::Instance()->GetItem(id).As<Items::GameItemWeapon>();
}

// Start and release of a massacre both work out the slot here, so that the lent weapon is taken
// from the slot it was put in.
int SlotFor(const Items::GameItemWeapon& item) {
    const auto weapons = PlayerManager::Instance()->WeaponController;
    return weapons->WeaponSet.FirstSlotOfType(weapons->GetTargetSlot(item.Weapon));
}

}  // namespace

DESCRIBE(CollectItemsTask) {
    FIELDS(InitialCountToCollect, PickupType, TargetFaction, MarksCount, MarksTypeNPC, MarksTypePickUp);
    STATE(itemsCollected);
}

// Both searches hang on one helper object, which the inherited Release destroys. The filters copy
// the wanted type and faction and so hold no reference to the task.
void CollectItemsTask::TaskStart() {
    Search<QuestPickUp>(MarksCount, MarksTypePickUp,
                        [wanted = PickupType](auto& pickUp) { return pickUp.type == wanted; });
    Search<Enemy::HumanoidStatusNPC>(MarksCount, MarksTypeNPC,
                                     [wanted = TargetFaction](auto& npc) { return npc.Faction == wanted; });
    BaseTask::TaskStart();
    itemsCollected = 0;
}

// The killer is ignored, so a victim of the right faction drops an item whoever killed it.
void CollectItemsTask::NpcKilledEvent(Vec3 position, Faction npcFaction, Ref<HitEntity>, Ref<HitEntity>) {
    if (npcFaction != TargetFaction) return;
    const auto hub = GameEventManager::Instance();
    const auto prefab = std::find_if(hub->questPickUps.begin(), hub->questPickUps.end(), [&](const Ref<Object>& other) {
        return other->Find<QuestPickUp>()->type == PickupType;
    });
    // Without a prefab of the wanted type the kill drops nothing.
    if (prefab == hub->questPickUps.end()) return;

    // The circle's second coordinate goes to world z, because y is the height.
    const Vec2 scatter = Random().InCircle();
    const auto pickUp = PoolManager::Instance()->GetFromPool<QuestPickUp>(
        *prefab, position + Vec3(scatter.x, QuestPickUp::QuestItemSpawnY, scatter.y));
    // The callback captures the pick-up and not the task, so it does not depend on the task when
    // the item goes back to the pool.
    PoolManager::Instance()->AddBeforeReturnEvent(pickUp,
                                                  {pickUp, "task", [pickUp](Ref<Object>) { pickUp->DeInit(); }});
    pickUp->Host().SetParent(hub->Host());
    // This link is what lets PickedQwestItemEvent tell the task's own drops from other items.
    pickUp->RelatedTask = this;
}

// The increment stands after both tests, so an item of another task or type leaves the count
// alone. With InitialCountToCollect at 3, the third matching item moves the quest on.
void CollectItemsTask::PickedQwestItemEvent(Vec3, QwestPickupType pickupType, BaseTask* relatedTask) {
    if (relatedTask == this && pickupType == PickupType && ++itemsCollected >= InitialCountToCollect) MoveOn();
}

// Dying costs all the items collected so far, not just the last one.
void CollectItemsTask::PlayerDeadEvent(DethType) {
    itemsCollected = 0;
    StepBack();
}

std::string CollectItemsTask::TaskStatus() const {
    return fmt::format("{}\nItem collected {}/{}", TaskText, itemsCollected, InitialCountToCollect);
}

DESCRIBE(ComboTask) {
    FIELDS(WeaponDependent, RequiredWeapon, RequiredComboCount);
    STATE(maxComboAchieved);
}

// WeaponDependent decides which of the two combo events is heard. The best combo starts again from
// 0, since the quest can come back to this task.
void ComboTask::TaskStart() {
    BaseTask::TaskStart();
    maxComboAchieved = 0;
    const auto combos = Character::ComboManager::Instance();
    if (!combos) return;
    auto& list = WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent;
    list.Add(this, "combo", [this](const Character::ComboManager::ComboInfo& combo) {
        OnCombo(combo.WeaponNameInList, combo.ComboMultiplier);
    });
}

// Leaves both lists, whichever one the start chose, and sets the meter back to 0.
void ComboTask::Release() {
    const auto combos = Character::ComboManager::Instance();
    if (!combos) return;
    combos->WeaponComboEvent.RemoveAll(this);
    combos->OverallComboEvent.RemoveAll(this);
    combos->UpdateComboMeter(0, {}, true);
}

// The meter is updated for a combo with the wrong weapon too, but such a combo does not touch the
// best value. Only a new best that equals RequiredComboCount moves on: with 10 required,
// multipliers 8 and 9 raise the best, a later 8 is ignored, and 10 ends the task.
void ComboTask::OnCombo(WeaponNameList weapon, int multiplier) {
    const bool counts = !WeaponDependent || RequiredWeapon == WeaponNameList::Any || weapon == RequiredWeapon;
    if (const auto combos = Character::ComboManager::Instance())
        combos->UpdateComboMeter(multiplier, EnumName(weapon), !counts);
    if (!counts || multiplier <= maxComboAchieved) return;
    maxComboAchieved = multiplier;
    if (maxComboAchieved == RequiredComboCount) MoveOn();
}

std::string ComboTask::TaskStatus() const {
    return fmt::format("{}\nMax combo achieved with {}: X{}/{}", TaskText, EnumName(RequiredWeapon), maxComboAchieved,
                       RequiredComboCount);
}

DESCRIBE(MassacreTask) {
    FIELDS(WeaponItemID, RequiredVictimsCount);
    STATE(currVictimsCount);
}

void MassacreTask::TaskStart() {
    BaseTask::TaskStart();
    GameEventManager::Instance()->MassacreTaskActive = true;
    if (const auto lent = WeaponItem(WeaponItemID)) {
        const auto weapons = PlayerManager::Instance()->WeaponController;
        const int slot = SlotFor(*lent);
        // What the slot held before is remembered, so that Release can equip it again.
        defaultWeaponID = weapons->EquipWeapon(lent, slot, true);
        weapons->ChooseSlot(slot);
        weapons->LockWeponSet();
    }
    // Outside the condition above, so kills count even when no weapon is lent.
    EntityManager::Instance()->PlayerKillEvent.Add(this, &MassacreTask::OnPlayerKill);
}

// Undoes the start: the set is unlocked before the lent weapon leaves its slot, and the player's
// own weapon, if there was one, returns to that same slot. The count is cleared here, so a later
// start begins from zero.
void MassacreTask::Release() {
    GameEventManager::Instance()->MassacreTaskActive = false;
    if (const auto lent = WeaponItem(WeaponItemID)) {
        const auto weapons = PlayerManager::Instance()->WeaponController;
        const int slot = SlotFor(*lent);
        weapons->UnlockWeponSet();
        weapons->UnEquipWeapon(slot);
        if (const auto own = WeaponItem(defaultWeaponID)) weapons->EquipWeapon(own, slot);
    }
    currVictimsCount = 0;
    EntityManager::Instance()->PlayerKillEvent.RemoveAll(this);
}

// The vehicle test comes before the increment, so a destroyed vehicle is not counted as a victim.
// With 50 required, kills 1 to 49 return here and the 50th goes on.
void MassacreTask::OnPlayerKill(Ref<HitEntity> victim) {
    if (victim.As<Vehicle::VehicleStatus>() || ++currVictimsCount != RequiredVictimsCount) return;
    MoveOn();
    const auto factions = FactionsManager::Instance();
    // Passing the negated current value cancels the relation: at -30 the change is +30. From here
    // on no field of the task is used, as MoveOn may have led to Release.
    factions->ChangePlayerRelations(Faction::Police, -factions->GetPlayerRelationsValue(Faction::Police));
    if (const auto traffic = Service<Traffic::TrafficManager>::Registered()) traffic->CalmDownCops();
    const Vec3 player = Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
    EntityManager::Instance()->ReturnAllLivingRagdollsAroundPoint(player, kRagdollClearRadius);
}

std::string MassacreTask::TaskStatus() const {
    return fmt::format("{}\nKilled  {}/{}", TaskText, currVictimsCount, RequiredVictimsCount);
}

}  // namespace Game::GlobalComponent::Qwest
