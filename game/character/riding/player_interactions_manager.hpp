#pragma once

#include "game/foundation/services/service.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace engine {
class MeshDrawer;
class PushButton;
class Sprite;
}  // namespace engine

namespace Game::Vehicle {
class DrivableVehicle;
enum class VehicleType;
}  // namespace Game::Vehicle

namespace Game::Character {

class Player;

/// The get-in button's picture for each kind of vehicle.
struct SpritesForGetInButton {
    static void Describe(engine::Type<SpritesForGetInButton>& type);

    /// None for a kind without one.
    engine::Ref<engine::Sprite> Of(Vehicle::VehicleType kind) const;

    engine::Ref<engine::Sprite> Car, Motorbike, Bicycle, Tank, Copter, Mech, Boat;
};

/// Offers the hero the vehicles nearby, seats it in one and takes it out again.
class PlayerInteractionsManager final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using VehicleRef = engine::Ref<Vehicle::DrivableVehicle>;

    static void Describe(engine::Type<PlayerInteractionsManager>& type);
    static engine::Ref<PlayerInteractionsManager> Instance() { return Service<PlayerInteractionsManager>::Found(); }

    /// The current hero.
    engine::Ref<Character::Player> Player() const;
    /// The current hero, or none while there is no manager.
    static engine::Ref<Character::Player> CurrentPlayer();
    /// Of its vehicle or its ragdoll, when one stands in for it.
    engine::Vec3 GetPlayerPosition() const;
    bool IsDrivingAVehicle() const;
    /// Takes the vehicle along, and waits for a fallen hero to get up. False without a hero.
    bool TeleportPlayerToPosition(engine::Vec3 position, engine::Quat rotation);

    // Vehicles nearby

    /// Not during a massacre or while reloading.
    bool InteractionsAllowed() const;
    void NewNearestVehicle(VehicleRef vehicle) { engine::AddOnce(nearestVehicles, vehicle); }
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    /// Has the walk to a door go round this vehicle.
    void AddObstacle(VehicleRef vehicle);
    void RemoveObstacles();

    // Getting in

    /// The get-in button: sends the hero to the door of `LastDrivableVehicle`.
    void GetIntoVehicle();
    bool IsAbleToInteractWithVehicle() const;
    /// Seats the hero in `LastDrivableVehicle`.
    void InteractionWithVehicle();
    void InstantEnterVehicle(VehicleRef vehicle, bool isTransformer);
    /// Whether a driver who is pulled out ends as a ragdoll.
    bool IsReplaceOnRagdollAfterAnimation() const;

    // Getting out

    bool IsPossibleGetOut() const;
    /// `isRaggdol` says that the rider is thrown off in a crash.
    void GetOutFromVehicle(bool isRaggdol);
    void InstantExitVehicle();
    void DieInCar();
    void ReviveInCar();

    // Buttons

    /// With `wait`, and soon after leaving a vehicle, the change comes five seconds later.
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    void ResetGetInOutButtons();
    void SwitchSpriteOnGetInButton(Vehicle::VehicleType kind) const;

    // Skeletons

    ObjectRef SkeletonOfCharacter() const { return skeletonOfCharacter; }
    ObjectRef CharacterHips() const { return characterHips; }
    ObjectRef SkeletonInVehicle() const { return skeletonInVehicle; }
    ObjectRef DriverHips() const { return driverHips; }
    /// Also makes their skeleton the `SkeletonInVehicle`.
    ObjectRef GetDriverHips(VehicleRef vehicle);
    /// Lends the hero's skeleton to a bicycle's animator, or takes it back.
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    /// Turns a bone and those below it towards the sample's by the share `tic`.
    void TweakingSkeleton(ObjectRef characterBone, ObjectRef sampleBone, float tic);
    /// Hangs the hips beside the sample and moves them towards it by the share `tic`.
    void MoveCharacterToSitPosition(ObjectRef hips, ObjectRef sampleHips, float tic) const;
    void ResetCharacterHipsParent() const;
    void StopTweakingSkeleton() const;

    float MovePlayerToVehicleSpeed = 10;
    float RotatePlayerToVehicleSpeed = 1;
    engine::Ref<engine::PushButton> GetInVehicleButton;
    engine::Ref<engine::PushButton> GetOutVehicleButton;
    engine::Ref<engine::PushButton> GetInMetroButton;
    SpritesForGetInButton GetInSprites;

    /// The vehicle on offer, then the one that the hero sits in, then the one that it left.
    VehicleRef LastDrivableVehicle;
    /// The hero slides to the entry point.
    bool MovePlayerToVehicle = false;
    /// From the start of the entry to the end of the exit.
    bool inVehicle = false;
    /// In the seat of a vehicle that has no saddle.
    bool sitInVehicle = false;
    float TweakingTic = 0.2f;

private:
    static constexpr float kChoiceSeconds = 0.1f;

    void OnCreate() override { Service<PlayerInteractionsManager>::RegisterFirst(this); }
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnFrame() override {
        if (MovePlayerToVehicle) SlideToEntryPoint();
    }
    void OnLateFrame() override;
    /// The hero casts no shadow while shut in a closed cabin, whose own shadow holds his.
    void ShadeInCabin();

    bool shutIn_ = false;
    /// What stopped casting shadows in the cabin, to cast again on the way out.
    std::vector<engine::Ref<engine::MeshDrawer>> castersShutIn_;

    float DistanceTo(VehicleRef vehicle) const;
    void ChooseNearestVehicle();
    void ChooseAmongSeveral();
    void Offer(VehicleRef vehicle);
    engine::Routine SwitchButtonsLater(bool vehicleOut);
    void ShowButtons(bool vehicleOut) const;
    engine::Routine Teleport(engine::Vec3 position, engine::Quat rotation);

    bool MayGetIn() const;
    void WalkToDoor();
    void TakeSkeleton();
    void FinishEntry(ObjectRef mapTarget);
    ObjectRef EntryPoint(bool pullingDriverOut) const;
    void SlideToEntryPoint();
    void AbortEntry();

    void StepOut(bool crash) const;
    void LeaveByKind(bool isRaggdol);
    void LeaveCar();
    void LeaveMotorbike(bool isRaggdol);
    void LeaveCopter();
    void LeavePlane();
    void FallOutOfCar();
    void FinishExit();

    ObjectRef skeletonOfCharacter;
    ObjectRef characterHips;
    ObjectRef skeletonInVehicle;
    ObjectRef driverHips;
    float tweakTimer = 0;
    float tweakTimeOut = 0;
    /// A living driver is pulled out first.
    bool forceEnter = false;
    std::vector<VehicleRef> vehiclesWithObstacles;
    std::vector<VehicleRef> nearestVehicles;
    bool outFromCar = false;
    bool currentStateForGetInButton = false;
    engine::RoutineHandle m_TeleportCoroutine;
    SlowUpdateProc slowUpdateProc{[this] { ChooseNearestVehicle(); }, kChoiceSeconds};
};

}  // namespace Game::Character
