#pragma once

#include "engine/physics/listeners.hpp"
#include "game/character/damage/hit_entity.hpp"

namespace engine {
class MeshView;
}

namespace Game::Character {

/// The bubble that takes hits in its owner's place. What is left of it carries over from one use to the next.
class PowerShield final : public HitEntity {
public:
    static void Describe(engine::Type<PowerShield>& type);

    /// The shield's item in the shop.
    static inline engine::PerRun<int> ID;
    static inline engine::PerRun<float> currentProportionOfHealth{1.0f};

    static void OnBuy() { *currentProportionOfHealth = 1; }

    void SetActivePowerShield(bool on);
    /// Takes up the remaining health. A spent shield goes off, and the player loses its item.
    void SetUp();
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;
    void OnDie() override;
    void OnOwnerDie();

    /// Changes its place and size with its owner's form, over `time` seconds.
    void Transformation(bool toVehicle, float time);
    void RestToRobotForm() { Place(0); }
    /// Ends a change of form without moving the shield.
    void EndLerp();
    /// These two take the present local position and scale for that form.
    void SetPosAndSCaleForRobot() { SetPosAndSCaleForRobot(Host().LocalPosition(), Host().LocalScale()); }
    void SetPosAndSCaleForVehicle() { SetPosAndSCaleForVehicle(Host().LocalPosition(), Host().LocalScale()); }
    void SetPosAndSCaleForRobot(engine::Vec3 position, engine::Vec3 scale);
    void SetPosAndSCaleForVehicle(engine::Vec3 position, engine::Vec3 scale);

    bool powerShieldIsActive = false;
    engine::Vec3 posForRobotForm;
    engine::Vec3 scaleForRobotForm = engine::kOne;
    engine::Vec3 posForVehicleForm;
    engine::Vec3 scaleForVehicleForm = engine::kOne;

private:
    void OnCreate() override;
    void OnEnable() override { SetUp(); }
    void OnFrame() override;
    void Place(float condition);

    bool isPlayer = false;
    /// 0 in the robot's form and 1 in the vehicle's.
    float shieldCondition = 0;
    float timeToTransformation = 0;
    bool lerpInProgress = false;
    bool toVehicleForm = false;
};

/// The shield's trigger. It only tells the developer what comes into the shield.
class PowerShieldSensor final : public engine::Component, public engine::TriggerListener {
private:
    void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace Game::Character
