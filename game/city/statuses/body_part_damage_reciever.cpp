/*
 * Passes hits on to RerouteEntity instead of taking the damage itself. The faction is copied on
 * enabling, so RerouteEntity must be set by then for the two to agree.
 */
#include "game/city/statuses/body_part_damage_reciever.hpp"

using namespace engine;

namespace Game::Enemy {

DESCRIBE(BodyPartDamageReciever) { FIELDS(RerouteEntity, DamageCounter); }

void BodyPartDamageReciever::OnEnable() {
    if (RerouteEntity) Faction = RerouteEntity->Faction;
}

void BodyPartDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                   Vec3 hitVector, float defenceReduction) {
    // With a DamageCounter of 2, 10 points arrive as 20, or as 10 from a melee hit.
    if (damageType != DamageType::MeleeHit) damage *= DamageCounter;
    RerouteEntity->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

}  // namespace Game::Enemy
