#pragma once

#include "game/character/damage/hit_entity.hpp"

namespace Game::Vehicle {

class DrivableVehicle;

enum class SmokeState { None, Low, Medium, Critical };

/// The effect that shows one state of damage.
struct Smoke {
    static void Describe(engine::Type<Smoke>& type);

    Vehicle::SmokeState SmokeState = Vehicle::SmokeState::None;
    engine::Ref<engine::Object> SmokeParticle;
};

/// The health of a vehicle, on a child of its body. It smokes, then burns, then leaves a wreck.
class VehicleStatus final : public HitEntity {
public:
    static void Describe(engine::Type<VehicleStatus>& type);

    VehicleStatus() { HitEffect = HitEffectType::Sparks; }

    /// Always registers.
    void Initialization(bool setUpHealth = true, bool registerIManager = true) override;
    /// A hit on the vehicle that the player sits in goes to the player instead.
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;
    void OnDie() override;

    /// Also puts out a fire.
    void Repair(float amount);
    void UpdateSmokeState();
    /// Sets it burning until it dies, unless it burns already.
    void IgniteCar();
    /// The share of health that is left, to one decimal place.
    float HealthProcent() const;
    engine::Ref<HitEntity> GetVehicleDriver() const;
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();

    /// The driver cannot be hit through it.
    bool IsArmored = false;
    /// Further colliders that the camera ignores during a drive.
    std::vector<engine::Ref<engine::Collider>> AdditionalColliders;
    /// The wreck.
    engine::Ref<engine::Object> DestroyReplace;
    engine::Vec3 DestroyOffset;
    engine::Ref<engine::Object> SmokePoint;
    std::vector<Smoke> CarSmokes;
    engine::Ref<engine::Object> Explosion;
    /// Seconds that the wreck stays.
    float ReplacementDestroyTime = 5;

    engine::Ref<DrivableVehicle> rootDrivableVehicle;
    SmokeState currentSmokeState = SmokeState::None;
    bool burned = false;

private:
    void OnEnable() override;
    void OnStart() override;

    void FindRoot();
    void ResetForReuse();
    bool CarriesPlayer() const;
    void WorsenRelations();
    void ShowDamage();
    SmokeState CalculateSmokeState(float currentHpProcent) const;
    engine::Ref<engine::Object> GetCurrentSmoke(SmokeState state) const;
    void ReturnSmoke();
    engine::Routine Burn();
    void OnDieAction();
    void KillDriver();
    engine::Ref<engine::Object> ThrowWreck();
    void SetOffExplosion(engine::Ref<engine::Object> wreck);
    void DeInitOnExplosion();
    void ThrowPlayerOut();

    engine::Ref<engine::Object> rootObject;
    engine::Ref<engine::Object> currentSmoke;
    engine::RoutineHandle burning;
    std::vector<engine::Ref<engine::Component>> ignoreCollisionsInstance;
    bool isTransformerCar = false;
};

}  // namespace Game::Vehicle
