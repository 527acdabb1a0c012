#pragma once

#include "engine/engine.hpp"

class HitEntity;

namespace Game::Enemy {

/// Puts the city's boss in the scene while a quest asks for it, ties its health to the boss bar, and keeps a killed
/// boss from coming back before its time.
class BossRespawner final : public engine::Component {
public:
    static void Describe(engine::Type<BossRespawner>& type);

    bool HasBoss() const { return bool(controlledObject); }
    engine::Ref<engine::Object> Boss() const { return controlledObject; }

    engine::Ref<engine::Object> ObjectPrefab;
    float RespawnTime = 60;
    /// It then attacks all but its friends.
    bool SpawnManiacNpc = false;
    engine::Ref<engine::Object> BossHPBar;

private:
    void OnCreate() override { SetUp(); }
    void OnEnable() override;
    void OnDisable() override;
    void SetUp();
    void SpawnBoss();
    void TakeCommand(engine::Ref<engine::Object> boss);
    void ShowBar(bool shown);

    engine::Ref<HitEntity> controlledHitEntity;
    engine::Ref<engine::Object> controlledObject;
    /// When the last boss was killed.
    float lostControllTime = 0;
    bool setUp = false;
};

}  // namespace Game::Enemy
