/*
 * Finds a template of the wanted kind, takes a copy from the pool at the given position and
 * registers it. A pick-up is in the dropped list while it lies in the world, and moves to the
 * taken list when the player takes it or newer drops push it out. Registering one again clears its
 * taken mark, since the pools reuse the same objects.
 */
#include "game/foundation/pickups/pick_up_manager.hpp"

#include "game/foundation/pickups/pickup_kinds.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent {

DESCRIBE(PickUpManager) {
    FIELDS(Pickups, MoneyPickupSound, BulletsPickupSound, HealthPackPickupSound, QuestItemPickupSound,
           WeaponItemPickupSound);
    STATE(dropedPickup);
    METHODS(GenerateMoneyOnPoint, GenerateBulletsOnPoint, GenerateEnergyOnPoint, GenerateHealthPackOnPoint);
}

Ref<PickUpManager> PickUpManager::Instance() {
    const auto registered = Service<PickUpManager>::Registered();
    // A manager made here has no templates, so the Generate methods throw on it, but it can still
    // register and remember pick-ups.
    return registered ? registered : Object::Create("PickUpManager")->Add<PickUpManager>();
}

void PickUpManager::OnCreate() { Service<PickUpManager>::Register(this); }

template <class Kind>
std::vector<Ref<Kind>> PickUpManager::TemplatesOf() const {
    std::vector<Ref<Kind>> found;
    for (const Ref<PickUp>& prefab : Pickups) {
        if (const auto ofKind = prefab.As<Kind>()) found.push_back(ofKind);
    }
    return found;
}

void PickUpManager::GenerateMoneyOnPoint(Vec3 position) {
    const auto prefabs = TemplatesOf<MoneyPickup>();
    if (prefabs.empty()) throw Error("Pickup Money not assigned!");
    // Money uses the first template listed, while energy below uses the last, so the order of
    // Pickups matters when a kind is listed more than once.
    PlacePickupPrefab(prefabs.front(), position);
}

void PickUpManager::GenerateBulletsOnPoint(Vec3 position, AmmoTypes bulletsType) {
    for (const auto& prefab : TemplatesOf<BulletsPickup>()) {
        if (prefab->BulletType == bulletsType) return PlacePickupPrefab(prefab, position);
    }
    throw Error("Pickup bullets for weapon {} not assigned!", EnumName(bulletsType));
}

void PickUpManager::GenerateEnergyOnPoint(Vec3 position) {
    const auto prefabs = TemplatesOf<EnergyPickup>();
    if (prefabs.empty()) throw Error("Energy prefab not assigned!");
    PlacePickupPrefab(prefabs.back(), position);
}

void PickUpManager::GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType) {
    static constexpr std::array kSizes{HealthPackType::Small, HealthPackType::Medium, HealthPackType::Large};
    // Random is settled to a real size before the search, since the templates are matched by size.
    const HealthPackType size = healthPackType == HealthPackType::Random ? Random().Pick(kSizes) : healthPackType;
    for (const auto& prefab : TemplatesOf<HealthPickup>()) {
        if (prefab->HealthPackType == size) return PlacePickupPrefab(prefab, position);
    }
    throw Error("Pickup for Helathpack type of {} not assigned!", EnumName(healthPackType));
}

void PickUpManager::PlacePickupPrefab(Ref<PickUp> prefab, Vec3 position) {
    RegisterPickup(PoolManager::Instance()->GetFromPool(prefab, position));
}

void PickUpManager::RegisterPickup(Ref<PickUp> pickUp) {
    // Room is made before the new one is added, so the newcomer is never the one pushed out.
    ControllPickupsCount();
    dropedPickup.push_back(pickUp);
    MarkUntaken(pickUp);
}

void PickUpManager::ControllPickupsCount() {
    // With 19 listed nothing happens; with 20 the oldest goes, and the new one brings the list
    // back to 20.
    if (Count(dropedPickup) < MaxPlacedPickups) return;
    PoolManager::Instance()->ReturnToPool(dropedPickup.front());
    // MarkTaken receives its own Ref by value, so removing the list's entry inside it does not
    // pull the argument away.
    MarkTaken(dropedPickup.front());
}

void PickUpManager::OnTakedPickup(Ref<PickUp> pickUp) {
    PickupSound(*pickUp);
    MarkTaken(pickUp);
}

void PickUpManager::MarkTaken(Ref<PickUp> pickUp) {
    AddOnce(takedPickup, pickUp);
    ForgetPickup(pickUp);
}

// A later match replaces an earlier one. A weapon matches none and gets no sound here, because
// WeaponPickup plays its own.
void PickUpManager::PickupSound(const PickUp& pickUp) const {
    Ref<Sound> sound;
    if (pickUp.Find<MoneyPickup>()) sound = MoneyPickupSound;
    if (pickUp.Find<BulletsPickup>()) sound = BulletsPickupSound;
    if (pickUp.Find<HealthPickup>() || pickUp.Find<EnergyPickup>()) sound = HealthPackPickupSound;
    if (pickUp.Find<QuestPickUp>() || pickUp.Find<CollectionPickup>()) sound = QuestItemPickupSound;
    if (sound) PointSoundManager::Instance()->PlayCustomClipAtPoint(pickUp.Host().Position(), sound);
}

}  // namespace Game::GlobalComponent
