#include "engine/render/mesh_view.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/missions/achievements/achievement.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/vehicles/car/car_controller.hpp"
#include "game/vehicles/car/car_specific.hpp"
#include "game/vehicles/control/vehicle_controller.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;
using namespace Game::Vehicle;
using Game::GlobalComponent::Qwest::GameEventManager;

namespace {

/// Notes who still sat at the wheel when the quest hub heard that a vehicle was left.
class ExitWitness final : public Achievement {
public:
    static void Describe(Type<ExitWitness>& type);

    void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) override {
        heard = true;
        driverThen = vehicle->CurrentDriver;
    }

    bool heard = false;
    Ref<Game::Enemy::DriverStatus> driverThen;
};

DESCRIBE(ExitWitness) {}

using VehicleBodyTest = VehicleTest;

TEST_F(VehicleBodyTest, TheExitIsOnTheLeftElseOnTheRightElseAbove) {
    const auto car = TakeCar();
    const auto expectExit = [&](bool blocked, Vec3 expected) {
        Vec3 offset;
        EXPECT_EQ(car->IsDoorBlockedOffset(LayerMask::Of({"SimpleStaticObject"}), {}, offset), blocked);
        EXPECT_TRUE(Near(offset, expected));
    };
    expectExit(false, kLeft * car->ExitLeftMinDistance);
    Wall({8.5f, 1, 0}, {0.5f, 2, 4});
    expectExit(true, kRight * car->ExitRightMinDistance);
    Wall({11.5f, 1, 0}, {0.5f, 2, 4});
    expectExit(true, kUp * car->ExitUpMinDistance);
    EXPECT_TRUE(car->PointOnTheLeft({12, 0, 0}));
}

// As when a wreck throws its driver out: the body is left before the player side has let go of it.
TEST_F(VehicleBodyTest, WhoeverHearsThatAVehicleWasLeftFindsNobodyAtTheWheel) {
    const auto witness = Build("{}")->Add<ExitWitness>();
    GameEventManager::Instance()->activeAchievements.push_back(witness);
    const auto bike = Take<DrivableVehicle>("vehicles/bikes/bicycle", {10, 0, 0});
    RunFrames(2);
    Riding().InstantEnterVehicle(bike, false);
    ASSERT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 2));
    ASSERT_TRUE(bike->CurrentDriver);
    bike->GetOut();
    EXPECT_TRUE(RunUntil([&] { return witness->heard; }, 4));
    EXPECT_FALSE(witness->driverThen);
    EXPECT_EQ(bike->GetVehicleStatus()->Faction, Faction::NoneFaction);
}

TEST_F(VehicleBodyTest, CannotBeEnteredAtSpeedOrWhileItsDoorBeginsToOpen) {
    const auto car = TakeCar();
    for (const float speed : {20.0f, 19.9f, 0.0f}) {
        car->MainRigidbody()->SetVelocity(kForward * speed);
        EXPECT_EQ(car->IsAbleToEnter(), speed < 20);
    }
    car->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
    EXPECT_FALSE(car->IsAbleToEnter());
    const auto model = car->FindInChildren<CarSpecific>();
    RunSeconds(model->GetOutAnimationTime * 0.55f);
    EXPECT_TRUE(car->IsAbleToEnter());

    // The door model comes straight back as the seat model, and its timed return must not take that away.
    SitIn(car);
    RunSeconds(model->GetOutAnimationTime);
    EXPECT_EQ(car->controller->VehicleSpecific, model);
    EXPECT_TRUE(model->Host().IsUnder(car->Host()));
    EXPECT_FALSE(car->SimpleModel->Active());
    EXPECT_TRUE(Near(model->Host().FindDescendant("DoorLeft")->Forward(), car->Host().Forward()));
}

TEST_F(VehicleBodyTest, ADoorModelHasTheColourOfItsOwnCar) {
    Riding().LastDrivableVehicle = TakeCar({20, 0, 0}, "pipit");
    const auto car = TakeCar();
    car->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
    for (const auto& renderer : car->FindInChildren<CarSpecific>()->BodyRenderers)
        EXPECT_TRUE(Contains(renderer->SharedMaterials(), car->GetBodyMaterial()));
}

TEST_F(VehicleBodyTest, IsReusedOnItsWheelsWhetherOrNotItsDoorHadClosed) {
    for (const float secondsOut : {4.0f, 2.0f}) {
        const auto car = SitIn(TakeCar());
        Riding().GetOutFromVehicle(false);
        RunSeconds(secondsOut);
        EXPECT_EQ(car->Wheels->Active(), secondsOut < 3);
        Pools().ReturnToPool(car);
        EXPECT_EQ(InUse("car_controller") + InUse("meridian_seat"), 0);

        ASSERT_EQ(TakeCar({20, 0, 0}), car);
        car->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
        RunSeconds(1.5f);
        EXPECT_EQ(InUse("meridian_seat"), 1);
        RunSeconds(1.5f);
        EXPECT_TRUE(car->Wheels->Active());
        EXPECT_FALSE(car->VehicleSubstrateColider->Active());
        EXPECT_TRUE(car->SimpleModel->Active());
        Pools().ReturnToPool(car);
    }
}

TEST_F(VehicleBodyTest, FarFromTheViewOnlyAnEmptyVehicleIsPutAway) {
    const auto empty = TakeCar({20, 0, 0});
    const auto driven = SitIn(TakeCar());
    Game::Character::CameraManager::Instance()->SetCameraTarget(Object::Create("Stay"));
    empty->Host().SetPosition({400, 0, 400});
    driven->Host().SetPosition({400, 0, 420});
    RunSeconds(10.5f);
    EXPECT_FALSE(empty->Host().Active());
    EXPECT_TRUE(driven->Host().Active());
}

TEST_F(VehicleBodyTest, ACollisionDamagesByTheSpeedOfImpact) {
    const auto lost = [](Car car) {
        return car->GetVehicleStatus()->Health->Max - car->GetVehicleStatus()->Health->Current;
    };
    Wall({0, 1, 13.5f}, {200, 4, 2});
    const auto gentle = TakeCar({10, 0, 10}), hard = TakeCar({20, 0, 10});
    const auto rammer = TakeCar({30, 0, -10}), rammed = TakeCar({30, 0, -5});
    gentle->MainRigidbody()->SetVelocity(kForward * 6.0f);
    for (const auto& car : {hard, rammer}) car->MainRigidbody()->SetVelocity(kForward * 15.0f);
    RunSeconds(1);
    EXPECT_EQ(lost(gentle), 0);
    for (const auto& car : {hard, rammer, rammed}) EXPECT_NEAR(lost(car), 15 * car->DamagePerSpeed, 4);
}

TEST_F(VehicleBodyTest, ADrivenCarThatGlancesOffAWallThrowsSparksAndOneThatMeetsItSquarelyDoesNot) {
    Wall({0, 1, 13.5f}, {200, 4, 2});
    Wall({0, 1, -13.5f}, {200, 4, 2});
    const auto car = SitIn(TakeCar({10, 0, 8}));
    const std::string sparks = car->controller.As<CarController>()->ScratchParticles->Name();
    car->MainRigidbody()->SetVelocity(kForward * 10.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(InUse(sparks), 0);

    // Along the wall, its nose turned a little towards it.
    car->Host().SetPose({-20, 0, -9}, FromEuler(0, 110, 0));
    car->MainRigidbody()->SetVelocity(car->Host().Forward() * 12.0f);
    EXPECT_TRUE(RunUntil([&] { return InUse(sparks) > 0; }, 1.5f));
}

}  // namespace
