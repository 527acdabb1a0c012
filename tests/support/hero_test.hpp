#pragma once

#include "engine/physics/physics.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "tests/support/run_test.hpp"

/// A test with the robot hero standing at the origin of a bare floor, with its camera, controls and interface.
/// Rewarded videos are off; once on, they are granted at once.
class HeroTest : public RunTest {
protected:
    HeroTest() {
        engine::Scenes::Load("HeroYard");
        RunFrames(5);
        SetVideos(false);
    }

    static Game::Character::PlayerManager& Heroes() { return *Game::Character::PlayerManager::Instance(); }
    static Game::Character::Player& Hero() { return *Heroes().Player; }
    static void SetVideos(bool available) { Constant::Instance()->bReward = available; }

    static void Hurt(float damage, DamageType type = DamageType::Instant, engine::Ref<HitEntity> owner = {}) {
        Hero().OnHit(type, owner, damage, engine::kZero, engine::kZero);
    }

    /// Deep water beyond the floor's edge, with its surface at the returned point.
    static engine::Vec3 AddSea() {
        return Build(R"({"layer": "Water", "position": [0, -3, 230],
                         "BoxCollider": {"IsTrigger": true, "Center": [0, -50, 0], "Size": [50, 100, 50]}})")
            ->Position();
    }

    void SwitchToPlainHero() {
        Heroes().SwitchPlayer(engine::Assets::Template("characters/heroes/runner"), Hero().Host().Position());
        RunFrames(5);
    }
};
