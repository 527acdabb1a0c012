/*
 * Swaps a person for a pooled ragdoll. ReplaceOnRagdoll takes one, gives it the model's pose and a
 * velocity from the last hit, hides the character, sets the ragdoll afloat if needed, and then
 * binds a wake-upper or leaves a corpse. The steps share currentRagdoll, which must be set before
 * they run and which an event clears when that ragdoll returns to its pool.
 */
#include "engine/physics/body.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/ragdolls/ragdoll_drowning.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"

using namespace engine;

namespace Game::Enemy {

using GlobalComponent::PoolManager;

namespace {

/// The most damage that counts towards a fall's speed, and the damage for each metre a second.
constexpr float VelocityTreshold = 30;
constexpr float VelocityReduction = 5;
constexpr const char* HipsPath = "metarig/hips";

// Walks both hierarchies together and matches bones by name. A parent is placed before its
// children, because moving it later would carry them along. A ragdoll bone without a namesake is
// skipped with its whole branch.
void CopyPose(const Object& model, Object& ragdoll, Vec3 ragdollStartVelocity) {
    ragdoll.SetPose(model.Position(), model.Rotation());
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetLayer(Layers::Named("SmallDynamic"));
    if (const auto body = ragdoll.Find<Body>()) body->SetVelocity(ragdollStartVelocity);
    for (const auto& bone : ragdoll.Children()) {
        if (const auto namesake = model.FindChild(bone->Name())) CopyPose(*namesake, *bone, ragdollStartVelocity);
    }
}

}  // namespace

Ref<Object> HumanoidStatusNPC::GetRagdollHips() const {
    return currentRagdoll ? currentRagdoll->FindChild(HipsPath) : nullptr;
}

Ref<Object> HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp) {
    if (Immortal || !Ragdoll || currentRagdoll) return nullptr;
    currentRagdoll = TakeRagdoll(!canWakeUp);
    PoseRagdoll();
    Host().SetActive(false);
    if (IsInWater) SetRagdollAfloat();
    if (canWakeUp) {
        BindWakeUper();
    } else {
        LeaveAsCorpse();
    }
    return currentRagdoll;
}

Ref<Object> HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector) {
    const ObjectRef ragdoll = ReplaceOnRagdoll(canWakeUp);
    // Looks up the hips even if the call above gave null, so a character that is a ragdoll already
    // still gets the push.
    if (const ObjectRef hips = GetRagdollHips()) hips->Find<Body>()->AddForce(forceVector, Push::Impulse);
    return ragdoll;
}

Ref<Object> HumanoidStatusNPC::TakeRagdoll(bool dead) {
    ObjectRef prefab = Ragdoll;
    // Just a dead non-transformer gets a ragdoll that suits the last damage type; without a
    // specific one the default stays.
    if (const auto deaths = Character::PlayerDieManager::Instance(); deaths && dead && !IsTransformer) {
        if (const ObjectRef specific = deaths->GetSpecificRagdoll(LastDamageType)) prefab = specific;
    }
    const auto pools = PoolManager::Instance();
    // Thrown before anything has changed: the character is still active and has no ragdoll.
    if (pools->IsExhausted(prefab)) throw Error("Current ragdoll for object {} not inited!", Host().Name());

    const ObjectRef ragdoll = pools->GetFromPool(prefab, Host().Position(), Host().Rotation());
    // A corpse outlasts its life, and must not take the ragdoll of the next one with it.
    const auto forget = [this](ObjectRef returning) {
        if (returning != currentRagdoll) return;
        currentRagdoll = nullptr;
        currentWakeUper = nullptr;
    };
    pools->AddBeforeReturnEvent(ragdoll, {this, "forget", forget});
    return ragdoll;
}

void HumanoidStatusNPC::PoseRagdoll() {
    // Lowers the stored LastDamage itself. Damage of 20 scales the hit vector by 20 / 5 = 4;
    // damage of 50 is cut to 30 and scales it by 6.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    currentRagdoll->SetActive(false);
    CopyPose(*BaseNPC->RootModel, *currentRagdoll, LastHitVector * (LastDamage / VelocityReduction));
    currentRagdoll->SetActive(true);
}

void HumanoidStatusNPC::SetRagdollAfloat() const {
    const auto drowning = currentRagdoll->Add<RagdollDrowning>();
    drowning->Init(GetRagdollHips(), LastWaterHeight);
    // The ragdoll will be reused, so the added component must come off before the return, or the
    // next user would inherit it.
    PoolManager::Instance()->AddBeforeReturnEvent(currentRagdoll,
                                                  {drowning, "remove", [drowning](ObjectRef) { drowning->Remove(); }});
}

void HumanoidStatusNPC::LeaveAsCorpse() const {
    Enemy::RagdollWakeUper::SetupRagdollMark(GetRagdollHips());
    if (RagdollDestroyTime > 0) PoolManager::Instance()->ReturnToPoolWithDelay(currentRagdoll, RagdollDestroyTime);
}

void HumanoidStatusNPC::BindWakeUper() {
    // Without a template currentWakeUper stays null, and OnDie has nothing to shut down.
    if (!RagdollWakeUper) return;
    currentWakeUper = Enemy::RagdollWakeUper::Attach(RagdollWakeUper, GetRagdollHips());
    // Passes on the present health beside the maximum, so the ragdoll starts as hurt as the
    // character was.
    currentWakeUper->Init(Host(), Health->Max, Health->Current, Defence, Faction);
}

}  // namespace Game::Enemy
