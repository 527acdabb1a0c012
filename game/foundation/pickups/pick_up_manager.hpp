#pragma once

#include "game/foundation/pickups/pick_up.hpp"
#include "game/weapons/ammo/ammo_types.hpp"

namespace engine {
class Sound;
}

namespace Game::GlobalComponent {

/// Drops pick-ups in the world, keeps their number down, and remembers which were taken.
class PickUpManager final : public engine::Component {
public:
    enum class HealthPackType { Random = -1, Small, Medium, Large };

    static constexpr int MaxPlacedPickups = 20;
    static constexpr int MinMoney = 80;
    static constexpr int MaxMoney = 120;

    static void Describe(engine::Type<PickUpManager>& type);
    /// In a scene without one, a new one without templates.
    static engine::Ref<PickUpManager> Instance();

    /// Each throws when no template of its kind is listed.
    void GenerateMoneyOnPoint(engine::Vec3 position);
    void GenerateBulletsOnPoint(engine::Vec3 position, AmmoTypes bulletsType);
    void GenerateEnergyOnPoint(engine::Vec3 position);
    void GenerateHealthPackOnPoint(engine::Vec3 position, HealthPackType healthPackType);

    /// Counts it as dropped, which may push out the oldest.
    void RegisterPickup(engine::Ref<PickUp> pickUp);
    void OnTakedPickup(engine::Ref<PickUp> pickUp);
    /// For one that the pools have handed out again.
    void MarkUntaken(engine::Ref<PickUp> pickUp) { engine::RemoveFirst(takedPickup, pickUp); }
    /// For one that leaves the world without being taken.
    void ForgetPickup(engine::Ref<PickUp> pickUp) { engine::RemoveFirst(dropedPickup, pickUp); }
    /// Also true for one that newer drops pushed out.
    bool PickupWasTaked(engine::Ref<PickUp> pickUp) const { return engine::Contains(takedPickup, pickUp); }

    /// The templates.
    std::vector<engine::Ref<PickUp>> Pickups;
    engine::Ref<engine::Sound> MoneyPickupSound;
    engine::Ref<engine::Sound> BulletsPickupSound;
    engine::Ref<engine::Sound> HealthPackPickupSound;
    engine::Ref<engine::Sound> QuestItemPickupSound;
    engine::Ref<engine::Sound> WeaponItemPickupSound;

private:
    void OnCreate() override;

    template <class Kind>
    std::vector<engine::Ref<Kind>> TemplatesOf() const;
    void PlacePickupPrefab(engine::Ref<PickUp> prefab, engine::Vec3 position);
    void ControllPickupsCount();
    void MarkTaken(engine::Ref<PickUp> pickUp);
    void PickupSound(const PickUp& pickUp) const;

    /// The oldest first.
    std::vector<engine::Ref<PickUp>> dropedPickup;
    std::vector<engine::Ref<PickUp>> takedPickup;
};

}  // namespace Game::GlobalComponent
