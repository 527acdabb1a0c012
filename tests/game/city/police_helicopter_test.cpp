#include "engine/physics/body.hpp"
#include "game/city/police/helicopter_police.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/helicopter/drivable_helicopter.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

namespace {

/// The police helicopter with its pilot, over the hero's floor.
class PoliceHelicopterTest : public HeroTest {
protected:
    Ref<Body> Fly(Vec3 position) {
        const auto pools = PoolManager::Instance();
        const auto body = pools->GetFromPool<Game::Vehicle::DrivableHelicopter>(
            Assets::Template("vehicles/copters/police_copter"), position);
        const auto pilot = pools->GetFromPool(Assets::Template("vehicles/helicopter_police"), position);
        pilot->SetParent(body->Host());
        pilot->Find<Game::Traffic::HelicopterPolice>()->Init(body->MainRigidbody());
        return body->MainRigidbody();
    }

    template <class T>
    static T& StateOf(Ref<Game::Traffic::HelicopterPolice> pilot, const char* name) {
        return *static_cast<T*>(TypeOf<Game::Traffic::HelicopterPolice>().FindField(name)->In(pilot.Get()));
    }
};

TEST_F(PoliceHelicopterTest, AtTheCeilingItIsPushedDownWhateverItsHeight) {
    // A roof 6 m below: its height above the ground alone would make it climb.
    Build(R"({"layer": "Terrain", "position": [0, 194, 40], "BoxCollider": {"Size": [60, 2, 60]}})");
    const auto body = Fly({0, 201, 40});
    RunSeconds(0.5f);
    EXPECT_LT(body->Velocity().y, -1);
    EXPECT_LT(body->Host().Position().y, 201);
}

TEST_F(PoliceHelicopterTest, BesideABuildingItClimbsWithoutPushingOn) {
    // A wall 9 m to its right, well within its radius and clearance of 10 m.
    Build(R"({"layer": "ComplexStaticObject", "position": [9, 20, 40], "BoxCollider": {"Size": [2, 40, 40]}})");
    // Above its cruising height, so that only the wall makes it climb.
    const auto body = Fly({0, 22, 40});
    RunSeconds(1);
    EXPECT_GT(body->Velocity().y, 1);
    EXPECT_LT(Length(Vec2{body->Velocity().x, body->Velocity().z}), 0.5f);
}

// As the traffic puts it, 40 m above a lane: it comes down to its cruising height without diving below it, and over
// its attack point holds that point's height, steadily.
TEST_F(PoliceHelicopterTest, ItSettlesAtItsCruisingHeightAndThenAtItsAttackPointsWithoutSwinging) {
    Hero().Health->Setup(1e6f, 1e6f);  // Its minigun would kill him, and the police would go home.
    const auto body = Fly({0, 40, 60});
    const auto pilot = body->Host().FindInChildren<Game::Traffic::HelicopterPolice>();
    const bool& hovering = StateOf<bool>(pilot, "isSuspended");
    const Vec3& attackPoint = StateOf<Vec3>(pilot, "pointToAttck");
    const auto height = [&] { return body->Host().Position().y; };

    float lowest = kInfinity;
    ASSERT_TRUE(RunUntil(
        [&] {
            lowest = std::min(lowest, height());
            return hovering;
        },
        20));
    EXPECT_GT(lowest, 14) << "cruising at 15 m";
    RunSeconds(15);
    EXPECT_NEAR(height(), attackPoint.y, 0.5f);
    EXPECT_LT(std::abs(body->Velocity().y), 0.2f);
}

}  // namespace
