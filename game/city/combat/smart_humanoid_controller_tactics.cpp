/*
 * Decides whether to fight, flee or search, at the slow pace of SlowUpdate, and leaves the result
 * in members that the frame work reads. With a target it either runs away or weighs range, line of
 * fire and weapon to choose between standing, closing in and attacking. Without one it makes for
 * the last known place and, once InitBackToDummyLogic has asked for it, searches a while and hands
 * the character back to the quiet controller. That can end this controller's hold in the middle of
 * an update, so callers have to check IsInited afterwards.
 */
#include "engine/navigation/path_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/queries.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/city/combat/smart_humanoid_animation_controller.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/combat/smart_humanoid_weapon_controller.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/ragdolls/ragdoll_damage_reciever.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace Game::Enemy {

using PhraseType = TalkingObject::PhraseType;
using Weapons::WeaponArchetype;

namespace {

constexpr float RunOutSpeedCounter = 2.5f;
constexpr float kFleeingHealthShare = 0.3f;
/// Metres within which two places count as one.
constexpr float TargetCornersError = 1;
constexpr float BackToTargetSearchingTime = 0.5f;
constexpr float BackToDummyTime = 3;
constexpr float kSearchStepMetres = 1;
constexpr float AirAttackDistanceCounter = 2;
/// Metres above the ground from which a target counts as airborne.
constexpr float FlyingCheckHigh = 1;

/// Zero over a void.
Vec3 GroundUnder(Vec3 position) {
    const LayerMask ground = Character::PlayerManager::Instance()->AnimationController->ObstaclesLayerMask;
    // Starts a metre up, so that feet level with the ground or slightly in it still find it.
    const auto hit = Physics::CastRay({position + kUp, kDown}, kInfinity, ground, Triggers::Skip);
    return hit ? hit->point : kZero;
}

}  // namespace

void SmartHumanoidController::InitBackToDummyLogic() {
    // The exchange lets only the first call through; a second would add the listener again.
    if (!IsInited() || std::exchange(changeOnDummy, true)) return;
    currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::ResetSearchTimer);
    BackToTargetSearching = BackToTargetSearchingTime;
}

void SmartHumanoidController::ResetSearchTimer(Entity /*disturber*/) {
    BackToTargetSearching = BackToTargetSearchingTime;
}

void SmartHumanoidController::SlowUpdate() {
    enemyTarget = FindNearesEnemyTarget(rangeToNearestTarget);
    attackEnemy = moveToDestination = false;
    if (enemyTarget) {
        ReactToTarget();
    } else {
        GoOnWithoutTarget();
    }
}

void SmartHumanoidController::ReactToTarget() {
    BackToTargetSearching = BackToTargetSearchingTime;
    const CharacterStat& health = *currentStatus->Health;
    // With a maximum of 200 this holds from 60 down.
    const bool badlyHurt = health.Current <= kFleeingHealthShare * health.Max;
    if (NPCActionType == ActionType::Coward || (NPCActionType == ActionType::Neutral && badlyHurt)) {
        RunAwayFromTarget(enemyTarget);
    } else {
        UpdateEnemyState(rangeToNearestTarget);
    }
}

void SmartHumanoidController::GoOnWithoutTarget() {
    if (BackToTargetSearching > 0) {
        // One step for each call, not the time between calls: the grace lasts about a quarter of a minute.
        BackToTargetSearching -= Time::Delta();
    } else if (changeOnDummy) {
        Search();
        // The search may have given the character back, which leaves rootTransform null.
        if (!IsInited()) return;
    }

    // Having lost its enemy, it keeps moving until it is within a metre of the last place it knew.
    const bool atLastSighting = Distance(rootTransform->Position(), enemyTargetPosition) <= TargetCornersError;
    if (currentActionState != ActionState::Enemy || atLastSighting) {
        currentActionState = ActionState::None;
    } else {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    }
}

void SmartHumanoidController::Search() {
    if (SearchingStartTime == 0) SearchingStartTime = Time::Now();
    if (Time::Now() - SearchingStartTime >= BackToDummyTime) {
        // What is needed is fetched and reset first, because ChangeController may release this
        // controller.
        const Ref<BaseNPC> npc = CurrentControlledNpc;
        SearchingStartTime = 0;
        npc->ChangeController(npc->QuietControllerType);
        return;
    }
    const float x = Random().Between(-kSearchStepMetres, kSearchStepMetres);
    const float z = Random().Between(-kSearchStepMetres, kSearchStepMetres);
    FollowPathTo(rootTransform->Position() + Vec3(x, 0, z));
}

bool SmartHumanoidController::FollowPathTo(Vec3 point) {
    if (!NavMeshAgent->SetDestination(point)) return false;
    NavMeshAgent->SetStopped(false);
    moveToDestination = true;
    moveSpeed = RunSpeed;
    return true;
}

void SmartHumanoidController::UpdateEnemyState(float squaredRange) {
    if (enemyTarget.As<DriverStatus>() && !WeaponController->HaveWeaponWithArchetype(WeaponArchetype::Ranged))
        return RunAwayFromTarget(enemyTarget);

    const float range = std::sqrt(squaredRange);
    enemyTargetPosition = GroundUnder(enemyTarget->Host().Position());
    const float height = Distance(enemyTarget->Host().Position(), enemyTargetPosition);
    const bool airborne = height >= FlyingCheckHigh;
    // With a gun range of 15 this gives 30, so FollowDistance becomes 28.
    if (WeaponController->CurrentArchetype() == WeaponArchetype::Ranged)
        attackDistance = AirAttackDistanceCounter * RangeAttackDistance;

    // Close enough, one stands and fights only with a clear line of fire; behind his own car he steps round it, and
    // round a passer-by, who will not make way for him, he circles the target.
    std::optional<Vec3> passerBy;
    const bool inSight = TargetInSightLine(passerBy);
    const bool outOfReach = airborne && height > attackDistance;
    const Vec3 goal = passerBy && range < FollowDistance() ? RoundPasserBy(*passerBy) : enemyTargetPosition;
    // The order counts: FollowPathTo is called, and starts a move, only when neither test before
    // it holds. If the agent refuses the point, it attacks from where it stands.
    attackEnemy = (range < FollowDistance() && inSight) || outOfReach || !FollowPathTo(goal);
    SwitchOnComfortWeapon(range);

    // Reads attackDistance only now, as SwitchOnComfortWeapon may just have raised it.
    const bool hasClearShot = range < attackDistance && inSight && !currentStatus->IsInWater;
    if (hasClearShot) {
        // With a clear shot it still holds back while corners of its path lie ahead, unless the
        // target is airborne.
        attackEnemy = airborne || IsOnLastLeg();
        // Matters after a change of weapon: at 10 m with melee it has just set out, but a gun with
        // a range of 15 raises FollowDistance to 13, so it stops.
        if (range < FollowDistance()) moveToDestination = false;
    }
    CurrentControlledNpc->TryTalk(hasClearShot ? PhraseType::Attack : PhraseType::Alarm);
    currentActionState = ActionState::Enemy;
}

// A fighter who stands still may hold an old path whose corners it will never reach.
bool SmartHumanoidController::IsOnLastLeg() const {
    return !moveToDestination ||
           Distance(NavMeshAgent->SteeringTarget(), NavMeshAgent->Destination()) <= TargetCornersError;
}

bool SmartHumanoidController::TargetInSightLine(std::optional<Vec3>& passerBy) const {
    LayerMask blockers = AnimationController->GroundLayerMask;
    // Things on BigDynamic do not count as cover for a vehicle or a driver, nor things on
    // SmallDynamic for a ragdoll.
    if (enemyTarget.As<Vehicle::VehicleStatus>() || enemyTarget.As<DriverStatus>())
        blockers = blockers & ~LayerMask::Of({"BigDynamic"});
    if (enemyTarget.As<RagdollDamageReciever>()) blockers = blockers & ~LayerMask::Of({"SmallDynamic"});
    const auto aimPoint = [](const HitEntity& entity) {
        return entity.Host().Position() + entity.NPCShootVectorOffset();
    };
    const Vec3 from = aimPoint(*currentStatus), to = aimPoint(*enemyTarget);
    // Plain cover leaves passerBy empty, so the caller heads for the target instead of circling
    // it.
    if (Physics::CastLine(from, to, blockers, Triggers::Skip)) return false;
    // The line ends inside the target's own body, which it meets first from this far.
    constexpr float kTargetsBodyMetres = 0.8f;
    const auto person = Physics::CastLine(from, to, LayerMask::Of({"Character"}), Triggers::Skip);
    if (!person || Distance(person->point, to) < kTargetsBodyMetres) return true;
    passerBy = person->point;
    return false;
}

// A point at the same range a quarter of the way round the target, on the side away from where the line was blocked.
Vec3 SmartHumanoidController::RoundPasserBy(Vec3 blockedAt) const {
    constexpr float kTurnDegrees = 60;
    const Vec3 own = rootTransform->Position();
    const Vec3 fromTarget = Flat(own - enemyTargetPosition);
    const Vec3 side = Normalized(Cross(kUp, fromTarget));
    // A positive turn leads towards side, so a person met on that side flips the sign.
    const float away = Dot(blockedAt - own, side) > 0 ? -1.0f : 1.0f;
    const float turn = glm::radians(kTurnDegrees) * away;
    // Turns the offset by 60 degrees without changing its length: (0, 0, -10) becomes (-8.66, 0,
    // -5) for a positive turn.
    const Vec3 turned = fromTarget * std::cos(turn) + Cross(kUp, fromTarget) * std::sin(turn);
    return enemyTargetPosition + turned;
}

void SmartHumanoidController::SwitchOnComfortWeapon(float rangeToClosestTarget) {
    // This only ever draws the gun: too near or too far it keeps what it holds, and no range
    // brings melee back.
    if (rangeToClosestTarget <= MeleeWeaponDistance || rangeToClosestTarget >= RangeAttackDistance) return;
    if (WeaponController->CurrentArchetype() == WeaponArchetype::Ranged) return;
    if (WeaponController->ActivateWeaponByType(WeaponArchetype::Ranged)) attackDistance = RangeAttackDistance;
}

void SmartHumanoidController::RunAwayFromTarget(Entity target) {
    // Only the start of a flight sets the clock; if later updates did too, the sprint would never
    // end.
    if (currentActionState != ActionState::RunOut) {
        startRunTime = Time::Now();
        CurrentControlledNpc->TryTalk(PhraseType::RunOut);
    }
    if (!GlobalComponent::SectorManager::Instance()->IsInActiveSector(rootTransform->Position()))
        return CalmDown(target);

    const bool sprinting = Time::Now() - startRunTime < SprintDurationTime;
    previousAim = false;
    moveToDestination = true;
    // With a RunSpeed of 1 it sprints at 2.5 for SprintDurationTime, then falls back to 1.
    moveSpeed = sprinting ? RunSpeed * RunOutSpeedCounter : RunSpeed;
    currentActionState = ActionState::RunOut;
}

void SmartHumanoidController::CalmDown(Entity target) {
    // Has to come before RemoveTarget, which forgets nobody while the state is RunOut.
    currentActionState = ActionState::None;
    RemoveFirst(personalTargets, target);
    RemoveTarget(target, false);
    IsFCKingManiac = false;
    moveSpeed = WalkSpeed;
}

}  // namespace Game::Enemy
