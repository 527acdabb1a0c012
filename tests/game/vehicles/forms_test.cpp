/*
 * Puts a hero into his vehicle form and checks what the form's controller does to speed, pitch,
 * health and camera. A live form comes from BecomeForm, which switches the player, triggers his
 * Transformer and hands back the controller of the vehicle he ends up in. Hold then sets the keys,
 * and frames have to run before an expectation reads the result. The last two tests need no hero
 * in a form: one calls Init again on vehicles taken directly, the other builds a bare Transformer
 * from JSON.
 */
#include "engine/input/input_feed.hpp"
#include "engine/render/camera.hpp"
#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/vehicles/ball/ball_car_controller.hpp"
#include "game/vehicles/shark/shark_controller.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;
using namespace Game::Character;
using namespace Game::Vehicle;

namespace {

class FormsTest : public VehicleTest {
protected:
    /// Becomes the robot hero of that name, there, and folds into his form.
    template <class T>
    Ref<T> BecomeForm(const std::string& hero, Vec3 at) {
        Heroes().SwitchPlayer(Assets::Template("characters/heroes/" + hero), at);
        RunFrames(5);
        Hero().Find<Transformer>()->Transform();
        // Both conditions count, because being in the vehicle does not yet mean that the folding
        // has ended. A timeout after 4 s only records a failure and the next line still runs, so
        // callers assert the returned controller before they use it.
        EXPECT_TRUE(RunUntil([] { return Riding().inVehicle && !Hero().Find<Transformer>()->transformating; }, 4));
        return Riding().LastDrivableVehicle->controller.As<T>();
    }

    static void Hold(std::initializer_list<const char*> held) {
        // Each listed key is either pressed or released, so a call replaces the one before it and
        // Hold({}) lets go of them all. A key missing from this list is ignored even when it is
        // passed in.
        for (const std::string key : {"W", "S", "D", "Space", "Left Shift"}) InputFeed::Key(key, Contains(held, key));
    }
};

TEST_F(FormsTest, SharkTurnsWithinItsPitchSprintsOnStaminaAndChokesOnLand) {
    const Vec3 surface = AddSea();
    const auto shark = BecomeForm<SharkController>("finwick", surface + Vec3(0, -12, 0));
    ASSERT_TRUE(shark);
    const Object& body = shark->MainRigidbody->Host();

    Hold({"W"});
    RunSeconds(2);
    // Two seconds of W are enough to reach the limit, so the angle is compared exactly. The body's
    // own rotation is read as a signed difference from 0, where an Euler angle of 330 counts as
    // -30.
    EXPECT_EQ(shark->verticalAngle, -shark->MaxTurnAngleVertical);
    EXPECT_NEAR(AngleDifference(0, ToEuler(body.Rotation()).x), -shark->MaxTurnAngleVertical, 0.5f);

    CharacterStat& stamina = Hero().Stamina();
    // With 5 stamina left the sprint key gives a speed of 0, with 100 it gives 40.
    for (const float left : {5.0f, 100.0f}) {
        stamina.Current = left;
        Hold({"Left Shift"});
        RunFrames(2);
        EXPECT_EQ(shark->speedValue, left > 5 ? 40 : 0) << left;
    }
    Hold({"Space"});
    RunFrames(2);
    EXPECT_EQ(shark->speedValue, 20);

    // Thrown onto the floor, it gets no thrust and loses 50 a second.
    shark->MainRigidbody->Host().SetPosition({0, 1, 0});
    RunFrames(3);
    Hold({});
    RunSeconds(0.5f);
    const float health = Hero().Health->Current;
    RunSeconds(1);
    EXPECT_NEAR(health - Hero().Health->Current, shark->waterDamage, 3);
    EXPECT_EQ(shark->speedValue, 20) << "the thrust of the water is kept, not applied";
}

TEST_F(FormsTest, BallTurnsTheViewTwoDegreesAStepRollsAlongItAndJumpsOnlyOffTheGround) {
    const auto ball = BecomeForm<BallCarController>("rondo", {0, 0, 20});
    ASSERT_TRUE(ball);
    const Object& view = CameraManager::Instance()->ViewCamera->Host();
    RunSeconds(1);
    const float yaw = ToEuler(view.Rotation()).y;
    Hold({"D"});
    RunFrames(10);
    // Ten steps of two degrees make 20, and the tolerance is a single step.
    EXPECT_NEAR(AngleDifference(yaw, ToEuler(view.Rotation()).y), 20, 2);

    // This also releases D, so the view stops turning and the rolling direction can be compared
    // with it.
    Hold({"W"});
    RunSeconds(3);
    const Body& body = *ball->MainRigidbody;
    EXPECT_GT(body.Speed(), 15);
    EXPECT_LT(Angle(Flat(body.Velocity()), Flat(view.Forward())), 10);

    // The ground has to be within 2 m of its middle: higher up, holding the key lifts it no more.
    Hold({"Space"});
    ASSERT_TRUE(RunUntil([&] { return body.Host().Position().y > 3.05f; }, 1));
    const float rising = body.Velocity().y;
    RunFrames();
    // Space is still held here, so a speed that drops within a frame shows that the key adds no
    // more lift.
    EXPECT_LT(body.Velocity().y, rising);
}

TEST_F(FormsTest, TheCarTankAndSharkFormsKeepTheirHealthWhenSetUpAgainAndTheOthersRefillIt) {
    // Only the first row names std::pair. It fixes the element type for the plain braces after it,
    // so whichever row comes first has to name it.
    for (const auto& [form, keeps] : {std::pair{"bolt", true},
                                      {"shark", true},
                                      {"bastion", true},
                                      {"orb", false},
                                      {"vortex", false},
                                      {"skylance", false}}) {
        const auto vehicle = Take<DrivableVehicle>(std::string("vehicles/forms/") + form, {0, 2, 30});
        const auto health = vehicle->GetVehicleStatus()->Health;
        health->Current = 10;
        vehicle->Init();
        EXPECT_EQ(health->Current, keeps ? 10 : health->Max) << form;
        // Each vehicle goes back before the next one is taken at the same position.
        Pools().ReturnToPool(vehicle);
    }
}

TEST_F(FormsTest, ACityTransformerLeavesThePlayersCameraCollisionAlone) {
    const auto collision = CameraCollision::Instance();
    // Held as a string of its own, so the later comparison is against the old state.
    const std::string before = collision->GetCollisionConfig();
    Build(R"({"Transformer": {"isBigTransformer": true, "robotModel": "Model", "transformationModel": "Folding",
                              "transformationCollider": "Room"},
              "children": {"Model": {}, "Folding": {"Animator": {}}, "Room": {"BoxCollider": {}}}})");
    RunFrames(2);
    EXPECT_EQ(collision->GetCollisionConfig(), before);
}

}  // namespace
