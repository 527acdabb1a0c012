/*
 * Adds to the hero's yard what people need: pickups, a walk map of the floor, and pools to take
 * them from. Tests place people by name through the pools, hurt them with `Shoot` and read from
 * `MindOf` which controller is in charge of them.
 */
#pragma once

#include "engine/navigation/navigation.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/foundation/pickups/pickup_kinds.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "tests/support/hero_test.hpp"

/// A test of the city's people on the hero's bare floor, which they can find their way on.
class PeopleTest : public HeroTest {
protected:
    using Person = engine::Ref<Game::Enemy::HumanoidStatusNPC>;
    using Mind = Game::Enemy::BaseNPC::NPCControllerType;

    PeopleTest() {
        // Undoes the base class's choice, so rewarded videos are on in these tests.
        SetVideos(true);
        Build(R"({"extends": "scenes/game/pickups"})");
        engine::WalkMapBaker baker;
        // One flat square, 140 m on a side and centred on the origin, so no path leads beyond 70 m
        // along either axis.
        baker.AddQuad({-70, 0, -70}, {-70, 0, 70}, {70, 0, 70}, {70, 0, -70});
        // The baked map has to be in the pack before the next line builds the `WalkMap` that asks
        // for "yard".
        engine::Pack::Provide("yard.walk", baker.Bake());
        Build(R"({"WalkMap": {"File": "yard"}})");
    }

    static Game::GlobalComponent::PoolManager& Pools() { return *Game::GlobalComponent::PoolManager::Instance(); }

    /// One of "people/", standing still.
    static Person Place(const std::string& who, engine::Vec3 position, float yaw = 0) {
        const auto prefab = engine::Assets::Template("people/" + who);
        return Pools().GetFromPool<Game::Enemy::HumanoidStatusNPC>(prefab, position, engine::FromEuler(0, yaw, 0));
    }

    static void Shoot(engine::Ref<HitEntity> victim, float damage, engine::Ref<HitEntity> owner) {
        victim->OnHit(DamageType::Bullet, owner, damage, victim->Host().Position(), engine::kForward);
    }

    static Mind MindOf(Person person) { return person->BaseNPC->CurrentControllerType(); }

    template <class T>
    static int CountOf() {
        return engine::Count(engine::Scenes::FindAll<T>());
    }
};
