/*
 * Runs melee enemies that chase the player, strike while in reach and leave corpses to be cleared
 * later. In each frame UpdateAnimState first acts on the state left by the frame before, where a
 * subclass picks the animation and eases agentSpeed; the distance to the player then leads to
 * Strike or Chase, which set the next state. Chase moves the body by agentSpeed, so a subclass
 * that leaves it at 0 stands still. All enemies share one corpse counter, raised by deaths and
 * lowered by clearing.
 */
#include "game/devtools/demos/demo_enemies.hpp"

#include "engine/animation/animator.hpp"
#include "engine/navigation/path_agent.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/devtools/demos/zombie_demo.hpp"

using namespace engine;

namespace Game::Demo {
namespace {

/// Seconds that a corpse lies before it may be cleared.
constexpr float kCorpseSeconds = 5;
/// Corpses that may lie about before the old ones are cleared.
constexpr int kCorpsesKept = 10;
constexpr float kStrikeDamage = 10;
constexpr float kStrikeHeight = 0.5f;
/// How fast the speed and the turn towards the player follow, per second.
constexpr float kFollowRate = 5;
constexpr float kTurnRate = 10;

// Drops the height, so an enemy moves level even when its steering point lies higher or lower.
Vec3 SmoothedDirection(Character::InputFilter& filter, Vec3 direction) {
    filter.AddSample({direction.x, direction.z});
    const Vec2 level = filter.GetValue();
    return Normalized(Vec3(level.x, 0, level.y));
}

}  // namespace

DESCRIBE(EnemyAI) {
    FIELDS(AttackDistance, AttackTimeout, Aggresive);
    STATE(attackTimer, player, targetSpeed, deadTimeout, agentSpeed, animState);
    type.State("corpseCounter", &corpseCounter);
}

void EnemyAI::OnStart() {
    Initialization();
    agent = Find<PathAgent>();
    animState = AnimationState::Idle;
    // Looked up once, at the start; an enemy that finds no player here stays idle.
    player = EntityManager::Instance()->Player();
    velocityFilter = Character::InputFilter(10, 1);
}

void EnemyAI::OnFrame() {
    if (Dead) return RemoveOldCorpse();
    if (!player || player->IsDead()) animState = AnimationState::Idle;
    UpdateAnimState();
    // A dead player is still chased and struck while its body is there: only the animation rests.
    if (!player || player->Removed()) return;
    const Vec3 toPlayer = player->Host().Position() - Host().Position();
    if (LengthSquared(toPlayer) < AttackDistance * AttackDistance) return Strike();
    Chase();
}

void EnemyAI::RemoveOldCorpse() {
    deadTimeout += Time::Delta();
    // Both must hold: with ten or fewer counted, corpses lie for as long as the scene runs.
    if (deadTimeout > kCorpseSeconds && *corpseCounter > kCorpsesKept) {
        Host().Destroy();
        --*corpseCounter;
    }
}

void EnemyAI::Strike() {
    animState = AnimationState::Attack;
    if (agent) agent->SetStopped(true);
    // Runs down only while in reach. It starts at 0, so the first strike lands in the first frame
    // within reach, and the next one AttackTimeout seconds later.
    attackTimer -= Time::Delta();
    if (attackTimer >= 0) return;
    const Vec3 hitPos = Host().Position() + Host().Forward() + kUp * kStrikeHeight;
    player->OnHit(DamageType::Bullet, this, kStrikeDamage, hitPos, kZero, 0);
    attackTimer = AttackTimeout;
}

void EnemyAI::Chase() {
    if (!agent || !agent->SetDestination(player->Host().Position()) || !agent->HasPath()) {
        animState = AnimationState::Idle;
        return;
    }
    animState = Aggresive ? AnimationState::Run : AnimationState::Walk;
    const Vec3 direction = Normalized(agent->SteeringTarget() - Host().Position());
    const Vec3 smoothed = SmoothedDirection(velocityFilter, direction);
    // The body is moved here by hand, at the speed that UpdateAnimState eased, so pace and
    // animation change together.
    Host().SetPosition(Host().Position() + smoothed * agentSpeed * Time::Delta());
    if (Flat(direction) != kZero) Host().SetRotation(Facing(Flat(direction)));
}

void EnemyAI::OnStep() {
    if (Dead || animState != AnimationState::Attack || !player) return;
    const Vec3 toPlayer = Flat(player->Host().Position() - Host().Position());
    if (toPlayer == kZero) return;
    // Chase turns the body while walking; this does it while striking. A step of 0.02 s covers a
    // fifth of the remaining turn.
    Host().SetRotation(Slerp(Host().Rotation(), Facing(toPlayer), Time::Step() * kTurnRate));
}

void EnemyAI::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                    float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    Aggresive = true;
}

void EnemyAI::OnDie() {
    if (Dead) return;
    HitEntity::OnDie();
    animState = AnimationState::Dead;
    // Called here because OnFrame returns before it once the enemy is dead, and the death would
    // not reach the animation.
    UpdateAnimState();
    if (MainCollider) MainCollider->SetEnabled(false);
    if (agent) agent->SetEnabled(false);
    ++*corpseCounter;
    deadTimeout = 0;
}

DESCRIBE(Zombie) { STATE(injured); }

void Zombie::OnStart() {
    EnemyAI::OnStart();
    animator = FindInChildren<Animator>();
    // Chase already moves the body, so the clips must not move it as well.
    if (animator) animator->AppliesRootMotion = false;
    injured = Random().Unit() > 0.5f;
}

void Zombie::UpdateAnimState() {
    float target = targetSpeed;
    switch (animState) {
        case AnimationState::Idle:
            target = 0;
            if (agent) agent->SetStopped(true);
            break;
        case AnimationState::Walk:
        case AnimationState::Attack: target = 0.5f; break;
        case AnimationState::Run: target = 1; break;
        case AnimationState::Dead:
            // The speed drops at once, and the blend then heads back to where it was.
            targetSpeed = 0;
            if (agent) agent->SetStopped(true);
            break;
    }
    // A frame of 0.02 s closes a tenth of the gap: from rest towards a run, 0 becomes 0.1.
    targetSpeed = Lerp(targetSpeed, target, Time::Delta() * kFollowRate);
    const float speed = targetSpeed;
    // Turns the blend value into metres per second: a walk at 0.5 gives 1, and a full run at 1
    // gives 4.
    agentSpeed = speed <= 0.5f ? 2 * speed : (speed - 0.5f) * 2 * 3.5f + 0.5f;
    if (!animator) return;
    animator->SetFloat("Speed", speed);
    animator->SetBool("Injured", injured);
}

void Zombie::OnDie() {
    // Checked here as well as in the base, whose early return ends only its own call: a second
    // death would still report another kill.
    if (Dead) return;
    EnemyAI::OnDie();
    if (const auto hud = ZombieHUD::Instance()) hud->ZombieKilled();
    if (animator) animator->SetBool("Die", true);
    // A zombie counts twice among the corpses.
    ++*corpseCounter;
    deadTimeout = 0;
}

DESCRIBE(CaveWorm) { FIELDS(ClipIdle, ClipMove, ClipAttack, ClipDead); }

void CaveWorm::OnStart() {
    EnemyAI::OnStart();
    animator = FindInChildren<Animator>();
}

void CaveWorm::Play(const std::string& clip) {
    // UpdateAnimState asks for its clip in every frame; without this check the clip would start
    // over each time.
    if (playing == clip || !animator) return;
    playing = clip;
    animator->Play(clip);
}

void CaveWorm::UpdateAnimState() {
    float target = targetSpeed;
    switch (animState) {
        case AnimationState::Idle:
            Play(ClipIdle);
            if (agent) agent->SetStopped(true);
            target = 0;
            break;
        case AnimationState::Walk:
            Play(ClipMove);
            target = 2;
            break;
        case AnimationState::Attack:
            Play(ClipAttack);
            target = 0.5f;
            break;
        case AnimationState::Dead:
            Play(ClipDead);
            if (agent) agent->SetStopped(true);
            target = 0.5f;
            break;
        case AnimationState::Run: break;
    }
    targetSpeed = Lerp(targetSpeed, target, Time::Delta() * kFollowRate);
    // The targets above are already metres per second, so no mapping is needed.
    agentSpeed = targetSpeed;
}

void CaveWorm::OnDie() {
    if (Dead) return;
    EnemyAI::OnDie();
    if (const auto hud = ZombieHUD::Instance()) hud->WormKilled();
}

}  // namespace Game::Demo
