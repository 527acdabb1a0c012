/*
 * Carries out what a boss's state asks for: walking, turning and attacking. An attack runs from
 * Atack to PlayAction, which swaps the clip and stores a callback; the clip's Action event then
 * fires the weapon through ActionHandler, and EndAction clears the request. Movement asks the
 * animation controller whether the boss is busy or dead, so an attack can hold up walking and
 * turning.
 */
#include "game/city/bosses/boss_body.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/clip.hpp"
#include "engine/audio/speaker.hpp"
#include "engine/navigation/path_agent.hpp"
#include "game/city/bosses/ai_assets.hpp"
#include "game/city/bosses/boss_manager.hpp"
#include "game/city/bosses/boss_weapons.hpp"

using namespace engine;

namespace Game::Mission::Boss {

DESCRIBE(BossAnimationController) {
    FIELDS(m_MainAnimator);
    STATE(m_Action, m_Die, m_Speed);
    METHODS(StartAction, Action, EndAction, SetDie, ActionIsPlaying, CanPlayAction);
}

void BossAnimationController::OnCreate() {
    // An animator set in the fields wins. Otherwise the search includes inactive children, so a
    // hidden model is found too.
    if (!m_MainAnimator) m_MainAnimator = FindInChildren<Animator>(Inactive::Include);
}

void BossAnimationController::OnFrame() {
    m_MainAnimator->SetFloat("Velocity", m_Speed);
    m_MainAnimator->SetBool("DoAction", m_Action);
}

void BossAnimationController::PlayAction(Ref<AnimationClip> clip, DoAction callback) {
    // The flag makes the boss busy at once, before the animator has entered the action state, so a
    // second attack cannot start in the same frame.
    m_Action = true;
    m_MainAnimator->ReplaceClip(ActionAnimationClipName, clip);
    ActionDelegate = std::move(callback);
}

bool BossAnimationController::AnimatorIsPlaying() const { return m_MainAnimator->State(0).time < 1; }

bool BossAnimationController::AnimatorIsPlaying(std::string_view stateName) const {
    return AnimatorIsPlaying() && m_MainAnimator->State(0).Is(stateName);
}

void BossAnimationController::Action() {
    // The callback is taken out before it is called, so a second event from the same clip fires
    // nothing.
    const DoAction pending = std::exchange(ActionDelegate, nullptr);
    if (pending) pending();
}

DESCRIBE(BossMovment) {
    FIELDS(m_BossAnimationController, m_NavMeshAgent, m_SpeedModifier);
    METHODS(Stoping, SetActiveAgent);
}

bool BossMovment::Busy() const { return m_BossAnimationController->Busy(); }
bool BossMovment::Dead() const { return m_BossAnimationController->Dead(); }

// A request to move is overruled while the boss is busy or dead. Actions that repeat the request
// every frame get it moving again once the attack is over.
void BossMovment::Stoping(bool stop) { m_NavMeshAgent->SetStopped(stop || Busy() || Dead()); }

void BossMovment::RotateToTarget(Vec3 target, float speed, bool actionControl) {
    // A dead boss never turns. During an attack, only callers that pass false for actionControl
    // can still turn it, as AttackAction does to keep aiming.
    if (Dead() || (actionControl && Busy())) return;
    const Vec3 facing = TurnTowards(Host().Forward(), target - Host().Position(), Degrees(speed));
    Host().SetRotation(Facing(facing, kUp));
}

void BossMovment::SetDestination(Vec3 position) {
    if (Busy() && Dead()) return;
    m_NavMeshAgent->SetDestination(position);
}

void BossMovment::SetActiveAgent(bool active) { m_NavMeshAgent->SetEnabled(active); }
float BossMovment::remainingDistance() const { return m_NavMeshAgent->RemainingDistance(); }
float BossMovment::stoppingDistance() const { return m_NavMeshAgent->StoppingDistance; }

void BossMovment::OnFrame() {
    // The walk follows the speed the agent wants: 3 with a modifier of 0.5 gives 1.5.
    m_BossAnimationController->m_Speed = Length(m_NavMeshAgent->DesiredVelocity()) * m_SpeedModifier;
}

DESCRIBE(BossShooting) {
    FIELDS(m_AnimationController, manager, weapons, m_ShootingAudio);
    STATE(playerBeside, m_WeaponIndex);
    METHODS(Atack, ActionHandler);
}

void BossShooting::Atack(int weaponIndex) {
    m_WeaponIndex = weaponIndex;
    const auto& weapon = weapons.at(weaponIndex);
    // A weapon without an animation clip cannot attack, since the shot is fired by that clip's
    // event.
    if (!m_AnimationController->CanPlayAction() || !weapon->IsReady() || !weapon->weaponAnimationClip) return;
    m_AnimationController->PlayAction(weapon->weaponAnimationClip, [this] { ActionHandler(); });
    // Cleared only when an attack really starts; a skipped one leaves the touch in force for
    // RangeDecision.
    playerBeside = false;
}

void BossShooting::ActionHandler() {
    const auto& weapon = weapons.at(m_WeaponIndex);
    // Readiness is checked again because time has passed since the attack began. A weapon without
    // a shot clip does not fire, while a missing speaker only leaves the shot silent.
    if (!weapon->weaponShotClip || !weapon->IsReady()) return;
    if (m_ShootingAudio) m_ShootingAudio->PlayOnce(weapon->weaponShotClip);
    weapon->Shot(1, manager);
}

void BossShooting::OnCollisionBegin(const Collision& collision) {
    if (collision.object && collision.object->Tag() == "Player") playerBeside = true;
}

DESCRIBE(PlayerTransformTracker) { FIELDS(m_PlayerTransformDecision); }

void PlayerTransformTracker::OnEnable() {
    // The decision keeps one object, so the tracker enabled last is the one that bosses using this
    // decision will chase.
    if (m_PlayerTransformDecision) m_PlayerTransformDecision->SetPlayerTransform(&Host());
}

}  // namespace Game::Mission::Boss
