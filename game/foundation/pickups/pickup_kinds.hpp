#pragma once

#include "game/foundation/collections/collection_types.hpp"
#include "game/foundation/pickups/pick_up_manager.hpp"
#include "game/missions/events/game_events.hpp"

namespace Game::GlobalComponent {

/// A random sum of money.
class MoneyPickup final : public PickUp {
public:
    void TakePickUp() override;
};

/// One portion of ammunition.
class BulletsPickup final : public PickUp {
public:
    static void Describe(engine::Type<BulletsPickup>& type);

    void TakePickUp() override;

    AmmoTypes BulletType{};
};

/// A medicine kit; with those switched off, a share of health, which a healthy player leaves lying.
class HealthPickup final : public PickUp {
public:
    static void Describe(engine::Type<HealthPickup>& type);

    void TakePickUp() override;

    PickUpManager::HealthPackType HealthPackType = PickUpManager::HealthPackType::Small;
};

/// Stamina.
class EnergyPickup final : public PickUp {
public:
    static void Describe(engine::Type<EnergyPickup>& type);

    void TakePickUp() override;

    float enegryCountInPickUp = 35;
};

/// A weapon, or ammunition for it when the player owns it already.
class WeaponPickup final : public PickUp {
public:
    static void Describe(engine::Type<WeaponPickup>& type);

    void TakePickUp() override;

    int GameItemWeaponId = 0;
};

/// A thing that a quest asks for.
class QuestPickUp final : public PickUp {
public:
    /// Metres above the ground.
    static constexpr float QuestItemSpawnY = 1;

    static void Describe(engine::Type<QuestPickUp>& type);

    void TakePickUp() override;
    void DeInit() { RelatedTask = nullptr; }

    Qwest::QwestPickupType type{};
    engine::Ref<Qwest::BaseTask> RelatedTask;
};

/// An element of a collection, which also pays.
class CollectionPickup final : public PickUp {
public:
    static void Describe(engine::Type<CollectionPickup>& type);

    void TakePickUp() override;

    CollectionTypes CollectionType = CollectionTypes::Freshner;
};

}  // namespace Game::GlobalComponent
