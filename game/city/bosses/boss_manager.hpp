#pragma once

#include "game/character/damage/hit_entity.hpp"
#include "game/missions/boss_missions/mission_point.hpp"

namespace Game::Mission::Boss {

class BossShooting;
class StateController;

/// The health and defence of a boss. A designer asset.
class HitEntityConfig final : public engine::Asset {
public:
    static void Describe(engine::Type<HitEntityConfig>& type);

    float m_BaseHp = 1000;
    float m_BaseHpRegen = 0;
    ::Defence m_BaseDefence;
};

/// The body of a boss as far as hits go. It remembers who hit it last, and where that one stood.
class BossHitEntity final : public HitEntity {
public:
    static void Describe(engine::Type<BossHitEntity>& type);

    void Setup(const HitEntityConfig& config);
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;
    float GetHpStatus() const { return Health->Current / Health->Max; }
    void CaseDieEvent() { m_DieEvent(); }

    /// Designers bind what a death brings.
    engine::CallList m_DieEvent;
    engine::Vec3 m_ChaserPosition;
    float m_LastHitTime = -engine::kInfinity;

private:
    void OnStep() override;
    void OnDisable() override;
};

/// Ties a boss's parts together when a mission loads it.
class BossManager final : public engine::Component {
public:
    static void Describe(engine::Type<BossManager>& type);

    void Setup(const std::vector<MissionPoint>& wayPoints);
    float GetHpStatus() const;

    engine::Ref<BossShooting> m_Shooting;
    engine::Ref<BossHitEntity> m_HitEntity;
    engine::Ref<StateController> m_StateController;
    engine::Ref<HitEntityConfig> m_HitEntityConfig;
    std::vector<MissionPoint> m_WayPoints;
};

}  // namespace Game::Mission::Boss
