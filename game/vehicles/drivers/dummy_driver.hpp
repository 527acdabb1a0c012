#pragma once

#include "engine/engine.hpp"

class HitEntity;
namespace Game::Enemy {
class BaseNPC;
class DriverStatus;
class HumanoidStatusNPC;
}  // namespace Game::Enemy

namespace Game::Vehicle {

class DrivableVehicle;

/// The driver of a traffic or police vehicle: only a posed model and a hit box, until a real NPC gets out in his place.
class DummyDriver final : public engine::Component {
public:
    static void Describe(engine::Type<DummyDriver>& type);

    /// Gives `model` the local pose of `ideal`, and so on for all children that have a namesake.
    static void CopyTransformRecurse(engine::Ref<engine::Object> ideal, engine::Ref<engine::Object> model);

    /// Its own object must be a child of the vehicle already.
    void InitDriver(engine::Ref<DrivableVehicle> vehicle);
    void DeInitDriver();
    void DeInitTrafficDriver();
    void DriverDie();
    /// Climbs out, or is pulled out when forced, and then fights the disturber if there is one.
    void InitOutOfVehicle(bool force, engine::Ref<HitEntity> disturber, bool isReplaceOnRagdoll = false);
    /// Is thrown out at once.
    void DropRagdoll(engine::Ref<HitEntity> disturber, engine::Vec3 direction, bool canWakeUp = true,
                     bool isOnWater = false, float waterHight = 0);

    bool HaveDriver() const { return bool(initedDriverModel); }
    engine::Ref<Enemy::HumanoidStatusNPC> InitedStatusNPC() const { return initedStatusNpc; }

    engine::Ref<engine::Object> DriverModel;
    engine::Ref<engine::Object> DriverNPC;
    engine::Ref<engine::Object> DriverVehStatusPrefab;
    /// Seconds that getting out unforced takes.
    float getOutAnimationLength = 2.8f;

    bool DriverDead = false;
    engine::Ref<Enemy::DriverStatus> DriverStatus;
    /// Raised once, when he is out.
    engine::Signal<> DummyExitEvent;

private:
    struct Exit;

    void TakeDriverStatus();
    void ReturnModel();
    engine::Ref<Enemy::BaseNPC> TakeNpc();
    engine::Routine GetOut(bool force, engine::Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    Exit BeginExit(bool force);
    float ClimbOut(const Exit& exit, bool force);
    void Land(const Exit& exit, bool isReplaceOnRagdoll);
    void LeaveVehicle();

    engine::Ref<engine::Object> initedDriverModel;
    engine::Ref<engine::Object> driverStatusGO;
    engine::Ref<DrivableVehicle> localDrivableVehicle;
    engine::Ref<Enemy::HumanoidStatusNPC> initedStatusNpc;
    bool driverOnVehicle = false;
};

}  // namespace Game::Vehicle
