#pragma once

#include "engine/physics/listeners.hpp"
#include "game/character/damage/hit_entity.hpp"
#include "game/foundation/pools/initable.hpp"

namespace Game::Enemy {

class BaseNPC;

/// The hit entity of a pooled non-player character. It alarms the neighbourhood, feels collisions and drops loot.
class BaseStatusNPC : public HitEntity, public GlobalComponent::IInitable, public engine::CollisionListener {
public:
    static void Describe(engine::Type<BaseStatusNPC>& type);

    void Init() override { Initialization(); }
    void DeInit() override {}

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;
    void OnDie() override;
    virtual void OnStatusAlarm(engine::Ref<HitEntity> disturber);
    void OnCollisionBegin(const engine::Collision& collision) override;

    engine::Ref<Enemy::BaseNPC> BaseNPC;
    /// Whether its object also carries a `Transformer`.
    bool isTransformer = false;

protected:
    void OnCreate() override;
    /// Follows a hard collision that it survived, or being carried along too fast, which has no collision.
    virtual void OnCollisionSpecific(const engine::Collision* /*collision*/) {}
    virtual void DropPickup(engine::Vec3 position);

private:
    static constexpr float kSpeedCheckPeriod = 1;

    void OnEnable() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    float ImpactOf(const engine::Collision& collision) const;
    void CheckSpeed();

    SlowUpdateProc slowUpdateProc{[this] { CheckSpeed(); }, kSpeedCheckPeriod};
    engine::Vec3 lastPosition;
    float checkSpeedTimer = 0;
};

}  // namespace Game::Enemy
