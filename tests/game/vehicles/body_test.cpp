/*
 * Checks what surrounds a vehicle's driving: its exits and doors, its return to the pool, the
 * damage, sparks and sounds of collisions, and the camera and healing that come with the driver's
 * seat. Vehicles are taken from the pool, entered and left through the hero's riding side, and
 * watched while the scene runs. Since pooled objects are handed out again, several tests count how
 * many are in use or take the same car twice to find state left over from its last use. Sounds are
 * checked by calling the collision handler directly, which gives exact speeds and masses.
 */
#include "engine/render/mesh_view.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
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
        // Read at the moment of the event, since the vehicle may have a different driver or none
        // by the time the test looks.
        driverThen = vehicle->CurrentDriver;
    }

    // Needed beside the driver: an empty driver is also the starting value, so without this flag a
    // test would pass when the event never came.
    bool heard = false;
    Ref<Game::Enemy::DriverStatus> driverThen;
};

DESCRIBE(ExitWitness) {}

using VehicleBodyTest = VehicleTest;

TEST_F(VehicleBodyTest, TheExitIsOnTheLeftElseOnTheRightElseAbove) {
    const auto car = TakeCar();
    // The result tells whether the left door is blocked, not whether an exit was found. It stays
    // true when the offset points to the right or above.
    const auto expectExit = [&](bool blocked, Vec3 expected) {
        Vec3 offset;
        EXPECT_EQ(car->IsDoorBlockedOffset(LayerMask::Of({"SimpleStaticObject"}), {}, offset), blocked);
        EXPECT_TRUE(Near(offset, expected));
    };
    expectExit(false, kLeft * car->ExitLeftMinDistance);
    // The car stands between x 8.5 and 11.5, so this wall closes its left side and the next one
    // its right, leaving only the way up.
    Wall({8.5f, 1, 0}, {0.5f, 2, 4});
    expectExit(true, kRight * car->ExitRightMinDistance);
    Wall({11.5f, 1, 0}, {0.5f, 2, 4});
    expectExit(true, kUp * car->ExitUpMinDistance);
    EXPECT_TRUE(car->PointOnTheLeft({12, 0, 0}));
}

// As when a wreck throws its driver out: the body is left before the player side has let go of it.
TEST_F(VehicleBodyTest, WhoeverHearsThatAVehicleWasLeftFindsNobodyAtTheWheel) {
    const auto witness = Build("{}")->Add<ExitWitness>();
    // Put straight into the hub's active list, so that it hears events without being earned or
    // started like other achievements.
    GameEventManager::Instance()->activeAchievements.push_back(witness);
    const auto bike = Take<DrivableVehicle>("vehicles/bikes/bicycle", {10, 0, 0});
    RunFrames(2);
    Riding().InstantEnterVehicle(bike, false);
    ASSERT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 2));
    ASSERT_TRUE(bike->CurrentDriver);
    // Called on the bike itself and not through the hero's riding side, which therefore still
    // takes him for its rider.
    bike->GetOut();
    EXPECT_TRUE(RunUntil([&] { return witness->heard; }, 4));
    EXPECT_FALSE(witness->driverThen);
    EXPECT_EQ(bike->GetVehicleStatus()->Faction, Faction::NoneFaction);
}

TEST_F(VehicleBodyTest, CannotBeEnteredAtSpeedOrWhileItsDoorBeginsToOpen) {
    const auto car = TakeCar();
    // The limit itself is refused: 20 is too fast, 19.9 is not.
    for (const float speed : {20.0f, 19.9f, 0.0f}) {
        car->MainRigidbody()->SetVelocity(kForward * speed);
        EXPECT_EQ(car->IsAbleToEnter(), speed < 20);
    }
    car->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
    EXPECT_FALSE(car->IsAbleToEnter());
    const auto model = car->FindInChildren<CarSpecific>();
    // A little over half of the animation is enough for the car to be free again; the rest of the
    // door's time is still to run, which the next steps rely on.
    RunSeconds(model->GetOutAnimationTime * 0.55f);
    EXPECT_TRUE(car->IsAbleToEnter());

    // The door model comes straight back as the seat model, and its timed return must not take that away.
    SitIn(car);
    // The door had 0.45 of its time left, so a full animation time more is sure to take in the
    // moment of its planned return.
    RunSeconds(model->GetOutAnimationTime);
    EXPECT_EQ(car->controller->VehicleSpecific, model);
    EXPECT_TRUE(model->Host().IsUnder(car->Host()));
    EXPECT_FALSE(car->SimpleModel->Active());
    // A door that points the way the car does is shut.
    EXPECT_TRUE(Near(model->Host().FindDescendant("DoorLeft")->Forward(), car->Host().Forward()));
}

TEST_F(VehicleBodyTest, ADoorModelHasTheColourOfItsOwnCar) {
    // Another model is named as the last vehicle driven, so a colour taken from there instead of
    // from the car with the open door would show.
    Riding().LastDrivableVehicle = TakeCar({20, 0, 0}, "pipit");
    const auto car = TakeCar();
    car->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
    for (const auto& renderer : car->FindInChildren<CarSpecific>()->BodyRenderers)
        EXPECT_TRUE(Contains(renderer->SharedMaterials(), car->GetBodyMaterial()));
}

TEST_F(VehicleBodyTest, IsReusedOnItsWheelsWhetherOrNotItsDoorHadClosed) {
    // After 4 s the wheels have been put away, after 2 s they have not. The car thus goes back to
    // the pool once in each state.
    for (const float secondsOut : {4.0f, 2.0f}) {
        const auto car = SitIn(TakeCar());
        Riding().GetOutFromVehicle(false);
        RunSeconds(secondsOut);
        EXPECT_EQ(car->Wheels->Active(), secondsOut < 3);
        Pools().ReturnToPool(car);
        // The controller and the seat model come from pools of their own and must go back together
        // with the car.
        EXPECT_EQ(InUse("car_controller") + InUse("meridian_seat"), 0);

        // The rest is about a car used again, so it means nothing unless the pool hands out the
        // same one.
        ASSERT_EQ(TakeCar({20, 0, 0}), car);
        car->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
        // Halfway through the door's course the seat model is out; after another 1.5 s the plain
        // model and the wheels must be back.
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
    // Without a target of its own that stays behind, the camera could follow the driven car, which
    // would then not be far from the view.
    Game::Character::CameraManager::Instance()->SetCameraTarget(Object::Create("Stay"));
    // Both are more than 560 m from the origin and only 20 m from each other, so distance does not
    // explain why one stays.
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
    // The wall is 2 deep, so its near face is at z 12.5, with the first two cars 2.5 m before it.
    Wall({0, 1, 13.5f}, {200, 4, 2});
    const auto gentle = TakeCar({10, 0, 10}), hard = TakeCar({20, 0, 10});
    // The rammed car stands still 5 m ahead, and it must lose as much as the one that runs into
    // it.
    const auto rammer = TakeCar({30, 0, -10}), rammed = TakeCar({30, 0, -5});
    gentle->MainRigidbody()->SetVelocity(kForward * 6.0f);
    for (const auto& car : {hard, rammer}) car->MainRigidbody()->SetVelocity(kForward * 15.0f);
    RunSeconds(1);
    EXPECT_EQ(lost(gentle), 0);
    // At 15 m a second the loss is 15 times the car's damage for each unit of speed, give or take
    // 4 points; at 6 there is none at all.
    for (const auto& car : {hard, rammer, rammed}) EXPECT_NEAR(lost(car), 15 * car->DamagePerSpeed, 4);
}

TEST_F(VehicleBodyTest, ADrivenCarThatGlancesOffAWallThrowsSparksAndOneThatMeetsItSquarelyDoesNot) {
    Wall({0, 1, 13.5f}, {200, 4, 2});
    Wall({0, 1, -13.5f}, {200, 4, 2});
    const auto car = SitIn(TakeCar({10, 0, 8}));
    // The effect is counted in the pool under its name, which is read from the controller that the
    // car has while it is driven.
    const std::string sparks = car->controller.As<CarController>()->ScratchParticles->Name();
    car->MainRigidbody()->SetVelocity(kForward * 10.0f);
    // Half a second at 10 m a second is up to 5 m, enough to reach the face at z 12.5 from z 8.
    RunSeconds(0.5f);
    EXPECT_EQ(InUse(sparks), 0);

    // Along the wall, its nose turned a little towards it.
    car->Host().SetPose({-20, 0, -9}, FromEuler(0, 110, 0));
    // A yaw of 110 is 20 degrees off the wall's own line. Of the 12 m a second about 11 run along
    // the wall and about 4 into it.
    car->MainRigidbody()->SetVelocity(car->Host().Forward() * 12.0f);
    EXPECT_TRUE(RunUntil([&] { return InUse(sparks) > 0; }, 1.5f));
}

TEST_F(VehicleBodyTest, EachKindOfImpactMakesItsOwnSound) {
    const auto car = TakeCar({0, 0, 30});
    RunFrames(2);
    const auto sounds = PointSoundManager::Instance();
    // A copy of the full list, from which it is restored before each thinning out.
    const auto allClips = sounds->AudioClips;
    // Several rows stand on both sides of a limit: BigDynamic is silent at 6, sounds at 8 and
    // sounds stronger at 31. For SmallDynamic the mass decides too: none gives one sound, 2
    // another, and 10 gives silence at the same speed.
    struct Case {
        const char* layer;
        float mass;
        float speed;
        TypeOfSound sound;
    };
    // A mass of 0 is an object without a body.
    for (const Case& each :
         {Case{"Character", 50, 8, TypeOfSound::CarHitHuman}, Case{"Character", 50, 6, TypeOfSound::None},
          Case{"SimpleStaticObject", 0, 1, TypeOfSound::CarHit},
          Case{"ComplexStaticObject", 0, 30, TypeOfSound::StrongCarHit},
          Case{"BigDynamic", 1000, 8, TypeOfSound::CarHitCar}, Case{"BigDynamic", 1000, 6, TypeOfSound::None},
          Case{"BigDynamic", 1000, 31, TypeOfSound::StrongCarHit}, Case{"Default", 0, 1, TypeOfSound::CarHitCar},
          Case{"SmallDynamic", 0, 3, TypeOfSound::CarHit}, Case{"SmallDynamic", 2, 3, TypeOfSound::CarHitHuman},
          Case{"SmallDynamic", 10, 3, TypeOfSound::None}, Case{"SmallDynamic", 0, 1.5f, TypeOfSound::None},
          Case{"Terrain", 0, 50, TypeOfSound::None}}) {
        SCOPED_TRACE(testing::Message() << each.layer << " " << each.mass << " " << each.speed);
        const auto other =
            Build(fmt::format(R"({{"layer": "{}", "position": [0, 0, 40], "BoxCollider": {{}}}})", each.layer));
        const Ref<Body> body = each.mass > 0 ? other->Add<Body>() : nullptr;
        if (body) body->Mass = each.mass;
        // Only clips of the expected kind are left, so that any other kind is an error.
        sounds->AudioClips = allClips;
        std::erase_if(sounds->AudioClips, [&](const auto& entry) { return entry.type != each.sound; });
        // Longer than the half second in which small things share a sound, so that one row cannot
        // silence the next.
        RunSeconds(0.6f);
        // Other items may be in use already, so only the difference made by the hit is counted.
        const int playing = Pools().ItemInUseCount;
        // The contact points forward and the velocity straight back along it, so the whole of the
        // row's speed counts as impact.
        car->OnCollisionBegin({.object = other,
                               .collider = other->Find<Collider>(),
                               .body = body,
                               .contacts = {{car->Host().Position(), kForward}},
                               .relativeVelocity = kForward * -each.speed});
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        EXPECT_EQ(Pools().ItemInUseCount - playing, each.sound == TypeOfSound::None ? 0 : 1);
        // Gone at once, so that it does not stand in the same place as the next row's object.
        other->DestroyNow();
    }

    // A robot hero sounds like a car.
    for (const auto& [hero, sound] :
         {std::pair{"runner", TypeOfSound::CarHitHuman}, {"bastion", TypeOfSound::CarHitCar}}) {
        SCOPED_TRACE(hero);
        Heroes().SwitchPlayer(Assets::Template(std::string("characters/heroes/") + hero), {0, 0, 10});
        RunFrames(5);
        // Fetched after the switch and a few frames, as the hero's object is not the one from
        // before.
        const Ref<Object> body = Hero().Host();
        sounds->AudioClips = allClips;
        std::erase_if(sounds->AudioClips, [&](const auto& entry) { return entry.type != sound; });
        const int playing = Pools().ItemInUseCount;
        // The same speed of 8 at which the Character row above makes a sound; at 6 it would be
        // silent for either hero.
        car->OnCollisionBegin({.object = body,
                               .collider = body->Find<Collider>(),
                               .body = body->Find<Body>(),
                               .contacts = {{car->Host().Position(), kForward}},
                               .relativeVelocity = kForward * -8.0f});
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        EXPECT_EQ(Pools().ItemInUseCount - playing, 1);
    }

    // Small things hit within half a second of each other make one sound.
    sounds->AudioClips = allClips;
    const auto pebble = Build(R"({"layer": "SmallDynamic", "BoxCollider": {}})");
    std::vector<int> played;
    for (int hit = 0; hit < 2; ++hit) {
        const int playing = Pools().ItemInUseCount;
        car->OnCollisionBegin({.object = pebble,
                               .collider = pebble->Find<Collider>(),
                               .contacts = {{car->Host().Position(), kForward}},
                               .relativeVelocity = kForward * 3.0f});
        played.push_back(Pools().ItemInUseCount - playing);
        RunSeconds(0.2f);
    }
    // The second hit comes 0.2 s after the first and so adds nothing to the pool's count.
    EXPECT_EQ(played, (std::vector{1, 0}));
}

TEST_F(VehicleBodyTest, TheDriversSeatSetsTheViewOfItsKindAndRestoresHealthAndStamina) {
    using Game::Character::CameraManager;
    using Game::Character::Modes::Type;
    struct Case {
        const char* vehicle;
        Type mode;
        const char* set;
    };
    for (const Case& each : {Case{"vehicles/cars/meridian", Type::ThirdPersonVehicle, "Default"},
                             Case{"vehicles/cars/parcel", Type::ThirdPersonVehicle, "Truck"},
                             Case{"vehicles/bikes/bicycle", Type::ThirdPersonVehicle, "Bike"},
                             Case{"vehicles/tanks/bulwark", Type::ThirdPersonVehicle, "Tank"}}) {
        SCOPED_TRACE(each.vehicle);
        const auto vehicle = Take<DrivableVehicle>(each.vehicle, {10, 0, 0});
        // Both are lowered first, since a full bar could not be seen to rise.
        Hero().Health->Current = 50;
        Hero().Stamina().Current = 10;
        RunFrames(2);
        Riding().InstantEnterVehicle(vehicle, false);
        ASSERT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 2));
        const auto director = CameraManager::Instance();
        EXPECT_EQ(director->GetCurrentCameraMode()->Type(), each.mode);
        EXPECT_EQ(director->GetCurrentCameraMode()->Configuration()->GetCurrentMode(), each.set);
        EXPECT_EQ(director->CameraTarget.Get(), &vehicle->Host());
        // Read again once he is seated, because they may have changed since they were lowered.
        // Only what the next second adds is compared.
        const float health = Hero().Health->Current, stamina = Hero().Stamina().Current;
        RunSeconds(1);
        EXPECT_GT(Hero().Health->Current, health);
        EXPECT_GT(Hero().Stamina().Current, stamina);
        // The hero leaves before the vehicle goes back to the pool, and the frames let both settle
        // before the next one is taken to the same place.
        Riding().InstantExitVehicle();
        RunFrames(5);
        Pools().ReturnToPool(vehicle);
        RunFrames(2);
    }
}

}  // namespace
