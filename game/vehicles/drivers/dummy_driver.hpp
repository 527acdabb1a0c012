#pragma once

#include "engine/engine.hpp"

class HitEntity;
namespace Game::Enemy {
class BaseNPC;
class DriverStatus;
class HumanoidStatusNPC;
class SmartHumanoidController;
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
    void TakeDriverStatus();
    void ReturnModel();
    void OnReturn();

    /// The NPC takes over his wounds and, unless he is dead, a pedestrian's slot.
    engine::Ref<Enemy::BaseNPC> TakeNpc();
    engine::Routine GetOut(bool force, engine::Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    void BeginExit(bool force);
    /// Gives the seconds that it takes.
    float ClimbOut(bool force);
    /// Makes the leaving NPC a free, solid character again.
    engine::Ref<Enemy::BaseNPC> ReleaseNpc();
    void Land(Enemy::BaseNPC& npc, bool isReplaceOnRagdoll);
    void OnNpcReturn(engine::Ref<engine::Object> npc);
    /// An NPC who is still on the way out goes back to its pool with the vehicle.
    void CancelExit();
    void TurnAgainst(Enemy::BaseNPC& npc, engine::Ref<HitEntity> disturber, bool survives);
    void LeaveVehicle();

    engine::Ref<Enemy::BaseNPC> leavingNpc;
    engine::Ref<Enemy::SmartHumanoidController> leavingMind;
    engine::RoutineHandle exitRoutine;
    engine::Ref<engine::Object> initedDriverModel;
    engine::Ref<engine::Object> driverStatusGO;
    engine::Ref<DrivableVehicle> localDrivableVehicle;
    engine::Ref<Enemy::HumanoidStatusNPC> initedStatusNpc;
    bool driverOnVehicle = false;
};

}  // namespace Game::Vehicle
