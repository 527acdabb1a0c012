#include "engine/physics/physics.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_controller.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

/// Metres a second along the contact's normal.
constexpr float kStrongHitSpeed = 30;
constexpr float kAudibleSpeed = 7;
constexpr float kSmallObjectAudibleSpeed = 2;
/// Kilograms.
constexpr float kLightObjectMass = 5;

bool IsOn(const Object& object, std::initializer_list<std::string_view> layers) {
    return LayerMask::Of(layers).Has(object.Layer());
}

float ImpactSpeed(const Collision& collision) {
    return Dot(collision.relativeVelocity, collision.contacts.front().normal);
}

bool IsRobotHero(const Object& object) {
    return object.Tag() == "Player" && Character::PlayerManager::Hero().IsTransformer;
}

TypeOfSound ImpactSound(const Collision& collision) {
    const Object& other = *collision.object;
    const float speed = std::abs(ImpactSpeed(collision));
    const auto unlessStrong = [&](TypeOfSound sound) {
        return speed >= kStrongHitSpeed ? TypeOfSound::StrongCarHit : sound;
    };
    if (IsOn(other, {"Character"}) && speed > kAudibleSpeed)
        return IsRobotHero(other) ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman;
    if (IsOn(other, {"SimpleStaticObject", "ComplexStaticObject"})) return unlessStrong(TypeOfSound::CarHit);
    if (IsOn(other, {"Default"}) || (IsOn(other, {"BigDynamic"}) && speed > kAudibleSpeed))
        return unlessStrong(TypeOfSound::CarHitCar);
    if (IsOn(other, {"SmallDynamic"}) && speed > kSmallObjectAudibleSpeed) {
        if (!collision.body) return unlessStrong(TypeOfSound::CarHit);
        if (collision.body->Mass < kLightObjectMass) return TypeOfSound::CarHitHuman;
    }
    return TypeOfSound::None;
}

}  // namespace

void DrivableVehicle::OnCollisionBegin(const Collision& collision) {
    if (collision.contacts.empty()) return;
    Effects(collision);
    // Whoever drives sees the sparks of a glancing blow.
    if (controller) controller->Particles(collision);
    const float speed = ImpactSpeed(collision);
    if (std::abs(speed) < SpeedForImpact) return;
    DealCollisionDamage(collision, speed * DamagePerSpeed);
    OnCollisionSpecific(collision);
}

void DrivableVehicle::DealCollisionDamage(const Collision& collision, float damage) {
    const Object& other = collision.collider->Host();
    const Contact& contact = collision.contacts.front();
    if (IsOn(other, {"BigDynamic"})) {
        auto victim = collision.object->FindInChildren<VehicleStatus>();
        if (!victim) victim = collision.object->FindInParents<VehicleStatus>();
        const Vec3 direction = Normalized(contact.point - Host().Position());
        if (victim) victim->OnHit(DamageType::Collision, CurrentDriver, damage, contact.point, direction);
    } else if (DamagingFromCollision && IsOn(other, {"ComplexStaticObject", "SimpleStaticObject", "Terrain"})) {
        GetVehicleStatus()->OnHit(DamageType::Collision, CurrentDriver, damage, contact.point, contact.normal);
    }
}

void DrivableVehicle::Effects(const Collision& collision) {
    const TypeOfSound sound = ImpactSound(collision);
    if (sound == TypeOfSound::None) return;
    if (IsOn(*collision.object, {"SmallDynamic"})) {
        if (hitTimer >= 0) return;
        hitTimer = 1;
    }
    PointSoundManager::Instance()->PlaySoundAtPoint(collision.contacts.front().point, sound);
}

}  // namespace Game::Vehicle
