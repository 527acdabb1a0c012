/*
 * Puts a ragdoll in the place of the body and clears it away later. Two ReplaceOnRagdoll overloads
 * hold transformers back and then call the one with the out parameter, which takes a ragdoll,
 * poses it, hides the body and arranges drowning, camera and waking. While currentRagdoll is set a
 * fall is under way, and specificRagdoll tells whether that ragdoll came from the pool or is the
 * shared PlayerRagdoll, so ClearCurrentRagdoll empties both together.
 */
#include "engine/physics/body.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/body/human.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/sensors/surface_sensor.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/ragdolls/ragdoll_drowning.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/foundation/pools/pool_manager.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

namespace Game::Character {
namespace {

/// A ragdoll is launched by the last damage, up to the first, divided by the second.
constexpr float VelocityTreshold = 35;
constexpr float VelocityReduction = 5;

// The count stops at 0, so a surplus `false` doesn't use up a later `true`.
void Tally(int& counter, bool up) { counter = std::max(0, counter + (up ? 1 : -1)); }

}  // namespace

void Human::SetRDCollInvul(bool immune) { Tally(rdCollInvulCount, immune); }
void Human::SetRDExpInvul(bool immune) { Tally(rdExpInvulCount, immune); }

void Human::SetRDFullInvul(bool immune) {
    SetRDCollInvul(immune);
    SetRDExpInvul(immune);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    if (IsTransformer && (canWakeUp || Transformer->currentForm == TransformerForm::Car)) return;
    ObjectRef ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Vec3 force, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    ObjectRef ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
    // Comes after the ragdoll is active and has its velocity, so the impulse adds to the push of
    // the last hit.
    ragdoll->FindDescendant("hips")->Find<Body>()->AddForce(force, Push::Impulse);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, ObjectRef& ragdoll, bool isDrowning) {
    // currentRagdoll has to be set first, because GetRagdollHips reads it for the drowning, the
    // camera and the waking below.
    ragdoll = currentRagdoll = TakeRagdoll(canWakeUp);
    GiveWayTo(*ragdoll);
    if (isDrowning) {
        ragdollDrowning = ragdoll->FindOrAdd<Enemy::RagdollDrowning>();
        ragdollDrowning->Init(GetRagdollHips(), animController->SurfaceSensor->CurrWaterSurfaceHeight());
    }
    if (IsPlayer()) WatchRagdoll(canWakeUp);
    if (canWakeUp) {
        PrepareWaking();
    } else if (DestroyTime > 0) {
        DestroyRagdollTime = Time::Now() + DestroyTime;
    }
}

Ref<Object> Human::TakeRagdoll(bool canWakeUp) {
    if (currentRagdoll) return currentRagdoll;
    // Only a fall for good picks a ragdoll by the damage that caused it. Waking falls,
    // transformers and damage without a ragdoll of its own use the shared one.
    if (!canWakeUp && !IsTransformer)
        specificRagdoll = PlayerDieManager::Instance()->GetSpecificRagdoll(LastDamageType);
    return specificRagdoll ? PoolManager::Instance()->GetFromPool(specificRagdoll)
                           : PlayerManager::Instance()->PlayerRagdoll();
}

void Human::GiveWayTo(Object& ragdoll) {
    // A damage of 100 counts as 35 and launches at 7 times the hit vector; a damage of 10 launches
    // at 2 times. LastDamage itself is lowered too.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    velocityDamage = LastHitVector * LastDamage / VelocityReduction;
    // Inactive while it is posed, so that physics doesn't act on limbs that are only partly in
    // place.
    ragdoll.SetActive(false);
    ragdoll.SetParent(Host().Parent());
    CopyTransformRecurse(*rootModel, ragdoll);
    ragdoll.SetActive(true);

    Host().SetActive(false);
    animController->Reset();
}

void Human::WatchRagdoll(bool canWakeUp) const {
    const auto director = CameraManager::Instance();
    director->SetCameraTarget(GetRagdollHips());
    if (canWakeUp) {
        director->GetCurrentCameraMode()->SetCameraConfigMode("Ragdoll");
    } else {
        director->SetMode(Modes::Type::Dead);
    }
}

void Human::PrepareWaking() {
    if (!RagdollWakeUper) return;
    Enemy::RagdollWakeUper::Attach(RagdollWakeUper, GetRagdollHips())
        ->Init(Host(), Health->Max, Health->Current, Defence, Faction);
}

// Parents are posed before their children, since poses are in world space and moving a parent
// afterwards would drag the children along. Children are matched by name, and one without a twin
// in the source is skipped with everything below it.
void Human::CopyTransformRecurse(const Object& source, Object& target) const {
    target.SetPose(source.Position(), source.Rotation());
    target.SetLocalScale(source.LocalScale());
    target.SetLayer(LayerNumber);
    if (const auto body = target.Find<Body>()) body->SetVelocity(velocityDamage);
    for (const ObjectRef& child : target.Children()) {
        if (const ObjectRef twin = source.FindChild(child->Name())) CopyTransformRecurse(*twin, *child);
    }
}

void Human::ClearCurrentRagdoll() {
    if (!currentRagdoll) return;
    if (specificRagdoll) {
        PoolManager::Instance()->ReturnToPool(currentRagdoll);
    } else {
        currentRagdoll->SetActive(false);
    }
    // The ragdoll may serve again, and a later fall on land must not start with the drowning part
    // still on it.
    if (ragdollDrowning) ragdollDrowning->RemoveNow();
    currentRagdoll = specificRagdoll = nullptr;
}

}  // namespace Game::Character
