#pragma once

#include "game/character/damage/weapon_name_list.hpp"
#include "game/missions/tasks/search_task.hpp"

namespace Game::GlobalComponent::Qwest {

/// Pick up the items that killed members of a faction drop.
class CollectItemsTask final : public SearchTask {
public:
    static void Describe(engine::Type<CollectItemsTask>& type);

    void TaskStart() override;
    void NpcKilledEvent(engine::Vec3 position, Faction npcFaction, engine::Ref<HitEntity> victim,
                        engine::Ref<HitEntity> killer) override;
    void PickedQwestItemEvent(engine::Vec3 position, QwestPickupType pickupType, BaseTask* relatedTask) override;
    void PlayerDeadEvent(DethType deathKind) override;
    std::string TaskStatus() const override;

    int InitialCountToCollect = 0;
    QwestPickupType PickupType = QwestPickupType::Phone;
    Faction TargetFaction = Faction::NoneFaction;
    int MarksCount = 0;
    std::string MarksTypeNPC;
    std::string MarksTypePickUp;

private:
    int itemsCollected = 0;
};

/// Build a kill combo of exactly some length.
class ComboTask final : public BaseTask {
public:
    static void Describe(engine::Type<ComboTask>& type);

    void TaskStart() override;
    std::string TaskStatus() const override;

    bool WeaponDependent = true;
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;

private:
    void Release() override;
    void OnCombo(WeaponNameList weapon, int multiplier);

    int maxComboAchieved = 0;
};

/// Kill a number of characters, with a weapon that is lent for it. No other quest can start meanwhile.
class MassacreTask final : public BaseTask {
public:
    static void Describe(engine::Type<MassacreTask>& type);

    void TaskStart() override;
    std::string TaskStatus() const override;

    /// Any other item leaves the player's own weapons.
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;

private:
    void Release() override;
    void OnPlayerKill(engine::Ref<HitEntity> victim);

    int currVictimsCount = 0;
    int defaultWeaponID = 0;
};

}  // namespace Game::GlobalComponent::Qwest
