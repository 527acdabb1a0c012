/*
 * Widens the hero's floor, swaps the robot for a hero who can drive and waits until the sectors
 * around him are active. Tests then take vehicles from the pools, seat the hero with `SitIn`, and
 * damage cars or put walls in their way.
 */
#pragma once

#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/vehicles/car/drivable_car.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "tests/support/hero_test.hpp"

/// A test with the hero who can drive, on a floor that is wide enough for any speed.
class VehicleTest : public HeroTest {
protected:
    using Car = engine::Ref<Game::Vehicle::DrivableCar>;

    VehicleTest() {
        // The floor becomes 4 km square, so a car at full speed does not run off its edge during a
        // test.
        engine::Scenes::FindObject("City")->Find<engine::BoxCollider>()->SetSize({4000, 2, 4000});
        Game::GlobalComponent::SectorManager::Instance()->SectorLineCount = 40;
        SwitchToPlainHero();
        // Gives the sector 99 m ahead of the origin up to 3 s to become active, so that a test
        // does not start while it is still inactive.
        RunUntil([] { return Game::GlobalComponent::SectorManager::Instance()->IsInActiveSector({-1, 0, 99}); }, 3);
    }

    static Game::GlobalComponent::PoolManager& Pools() { return *Game::GlobalComponent::PoolManager::Instance(); }
    static Game::Character::PlayerInteractionsManager& Riding() {
        return *Game::Character::PlayerInteractionsManager::Instance();
    }
    static int InUse(const std::string& pool) {
        // A pool that does not exist yet counts as having nothing in use.
        return Pools().GetConfig(pool) ? Pools().GetConfig(pool)->ItemsInUse : 0;
    }

    template <class T = Game::Vehicle::DrivableCar>
    static engine::Ref<T> Take(const std::string& path, engine::Vec3 position = {}, float yaw = 0) {
        return Pools().GetFromPool<T>(engine::Assets::Template(path), position, engine::FromEuler(0, yaw, 0));
    }
    static Car TakeCar(engine::Vec3 position = {10, 0, 0}, const std::string& name = "meridian") {
        return Take("vehicles/cars/" + name, position);
    }

    static engine::Ref<engine::Object> Wall(engine::Vec3 center, engine::Vec3 size) {
        const auto wall = Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {}})");
        wall->SetPosition(center);
        wall->Find<engine::BoxCollider>()->SetSize(size);
        return wall;
    }

    static void Damage(Car car, float damage, engine::Ref<HitEntity> owner = {}) {
        // The hit goes to the car's status, at the car's own position and with no direction.
        car->GetVehicleStatus()->OnHit(DamageType::Instant, owner, damage, car->Host().Position(), engine::kZero);
    }

    Car SitIn(Car car) {
        // Gives a car just taken from the pool two frames before the hero enters.
        RunFrames(2);
        Riding().InstantEnterVehicle(car, false);
        // Entering is over once the hero could get out again. If that takes more than 2 s, the
        // test is marked as failed but goes on.
        EXPECT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 2));
        return car;
    }
};
