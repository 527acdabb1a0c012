#pragma once

#include "game/character/damage/hit_entity.hpp"

namespace Game::Enemy {

/// A part of a body that hands its hits on to the whole, multiplied unless they are blows. It stands on the whole's
/// side: shots and aims ask for its faction.
class BodyPartDamageReciever final : public HitEntity {
public:
    static void Describe(engine::Type<BodyPartDamageReciever>& type);

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;

    engine::Ref<HitEntity> RerouteEntity;
    float DamageCounter = 0;

private:
    void OnEnable() override;
};

}  // namespace Game::Enemy
