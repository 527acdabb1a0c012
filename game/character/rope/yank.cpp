/*
 * Applies one pull of the rope to the thing it hit, by a way that depends on the components found
 * on it. The kinds are tried in order, from props and characters to small loose parts and lastly
 * whatever else has a body. Characters are first turned into ragdolls and then thrown by a body of
 * the ragdoll.
 */
#include "game/character/rope/yank.hpp"

#include "engine/physics/body.hpp"
#include "game/character/player/player.hpp"
#include "game/character/powers/shoving.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/foundation/props/pseudo_dynamic_object.hpp"

using namespace engine;

namespace Game::Character {

namespace {

/// A ragdoll is pulled by its hips alone, which have to take the limbs along.
constexpr float kRagdollMultiplier = 6;
constexpr float kVehiclePullMultiplier = 1.5f;

// Stops the body first, so the result does not depend on how it was moving. The push is a change
// of velocity, so mass does not weaken it. A null body is ignored.
void Throw(Ref<Body> body, Vec3 velocity, Vec3 offset = {}) {
    if (!body) return;
    body->SetVelocity(kZero);
    body->AddForceAt(velocity, body->Host().Position() + offset, Push::VelocityChange);
}

}  // namespace

void Yank::Drag(Object& thing) const {
    const Ref<Body> body = thing.FindInParents<Body>();
    const Vec3 ragdollVelocity = (pull + lift) * kRagdollMultiplier;

    if (const auto prop = thing.Find<PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic();
        thing.Find<Body>()->AddForceAt(pull + lift, hitPoint, Push::VelocityChange);
    } else if (const auto human = thing.Find<Human>()) {
        Ref<Object> ragdoll;
        human->ReplaceOnRagdoll(true, ragdoll, false);
        if (ragdoll) Throw(ragdoll->FindInChildren<Body>(), ragdollVelocity);
    } else if (const auto npc = thing.Find<Enemy::HumanoidStatusNPC>()) {
        if (!npc->Ragdollable) return;
        // Comes before the ragdoll, so an NPC that keeps its feet is provoked all the same.
        Shoving::Provoke(*npc, player);
        // An immortal NPC hands out no ragdoll, and keeps its feet.
        if (!npc->ReplaceOnRagdoll(true)) return;
        if (const auto hips = npc->GetRagdollHips()) Throw(hips->Find<Body>(), ragdollVelocity);
    } else if (thing.Find<Body>() && thing.Layer() == Layers::Named("SmallDynamic")) {
        // Must be tried before the general case, which would give a ragdoll's limb the weaker pull
        // meant for vehicles. When the hips have a body they take the pull, and otherwise the
        // part's own body does.
        const Ref<Object> hips = Shoving::HipsAbove(thing);
        const Ref<Body> hipsBody = hips ? hips->Find<Body>() : nullptr;
        if (hipsBody) Shoving::KeepDown(*hips);
        Throw(hipsBody ? hipsBody : body, ragdollVelocity, hips ? hips->Position() - thing.Position() : kZero);
    } else if (body) {
        Shoving::Loosen(body->Host(), player);
        Throw(body, pull * kVehiclePullMultiplier + lift, hitOffset);
    }
}

}  // namespace Game::Character
