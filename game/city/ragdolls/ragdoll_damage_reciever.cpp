/*
 * Passes what happens to one bone on to the whole ragdoll. OnHit scales the damage by the bone's
 * multiplier for RdStatus and then has it push the bodies, while OnCollisionBegin turns a hard
 * knock into a hit without an owner. After DeInit clears RdStatus, both do nothing.
 */
#include "game/city/ragdolls/ragdoll_damage_reciever.hpp"

#include "engine/physics/body.hpp"
#include "game/city/ragdolls/ragdoll_status.hpp"
#include "game/foundation/pools/pool_manager.hpp"

using namespace engine;

namespace Game::Enemy {
namespace {

/// The closing speed from which a knock hurts, in metres a second.
constexpr float OnCollisionKnockingTreshold = 6;
/// A hit pushes by its damage, up to the first, divided by the second.
constexpr float MaxVelocityCounter = 15;
constexpr float AppliedForceReducer = 5;

}  // namespace

DESCRIBE(RagdollDamageReciever) {
    STATE(RdStatus, DamageMultiplier);
    GETTERS(Magnitude);
}

Ref<Body> RagdollDamageReciever::BodyPartRigidbody() const { return Find<Body>(); }
float RagdollDamageReciever::Magnitude() const { return BodyPartRigidbody()->Speed(); }

void RagdollDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector, float defenceReduction) {
    // The local copy stays usable for the push even if the hit leads to DeInit, which clears the
    // member.
    const Ref<RagdollStatus> status = RdStatus;
    if (!status) return;
    status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    // The push uses the unscaled damage: 5 gives the hit vector times 1, and 15 or more gives it
    // times 3.
    status->ApplyForce(BodyPartRigidbody(), hitVector * std::min(damage, MaxVelocityCounter) / AppliedForceReducer);
}

void RagdollDamageReciever::OnCollisionBegin(const Collision& collision) {
    // Bones of the same ragdoll knocking together do not count.
    if (!RdStatus || collision.object->IsUnder(*rootParent)) return;
    const Contact& contact = collision.contacts.front();
    // Only speed along the contact normal counts, so a fast graze may do nothing. A knock at 8 m/s
    // deals 8 before the multiplier, and its zero hit vector adds no push.
    const float strength = std::abs(Dot(collision.relativeVelocity, contact.normal));
    if (strength >= OnCollisionKnockingTreshold) OnHit(DamageType::Collision, nullptr, strength, contact.point, kZero);
}

void RagdollDamageReciever::DeInit() {
    if (RecieverSensor) GlobalComponent::PoolManager::Instance()->ReturnToPool(RecieverSensor);
    RecieverSensor = nullptr;
    RdStatus = nullptr;
    Remove();
}

}  // namespace Game::Enemy
