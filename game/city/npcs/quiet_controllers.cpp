/*
 * Moves characters that are not fighting: some walk to a given point, pedestrians follow the lanes
 * of the road map. The simple controller turns the character towards MovePoint in every frame and
 * switches the walking animation, while the pedestrian one builds on it by choosing MovePoint,
 * lane after lane. Contact with the obstacle sensor starts a countdown that bears on whether the
 * character may walk. A hit ends this controller's charge and passes the attacker to the smart one
 * as a target.
 */
#include "game/city/npcs/quiet_controllers.hpp"

#include "engine/animation/animator.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/services/game_manager.hpp"

using namespace engine;

namespace Game::Enemy {

using Traffic::TrafficManager;

namespace {

constexpr AnimationName WalkBoolHash = "Walk";
constexpr float kBlockedSeconds = 1;

}  // namespace

DESCRIBE(DummyNPCSensor) { GETTERS(CanMove); }

void DummyNPCSensor::OnFrame() {
    if (counter > 0) counter -= Time::Delta();
}

// Each contact sets the full second again instead of adding to it, so the countdown runs from the
// last touch.
void DummyNPCSensor::OnTriggerContinue(Collider& /*other*/) { counter = kBlockedSeconds; }

DESCRIBE(SimpleHumanoidController) {
    FIELDS(DebugLog_SimpleHumanoidController, StoppingDistance, RotateSpeed, ObstacleSensor);
    STATE(MovePoint);
    GETTERS(IsMoving);
}

void SimpleHumanoidController::Init(Ref<BaseNPC> controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    // The character's own position serves as the target, so it stands still until someone sets
    // another.
    MovePoint = controlledNPC->Host().Position();
    controlledNPC->StatusNpc->OnHitEvent.Add(this, &SimpleHumanoidController::BecomeSmartOnHit);
}

void SimpleHumanoidController::DeInit() {
    // Has to precede the base DeInit, which clears the reference used here. Controllers are
    // pooled, so a handler left behind would react to hits on a character it no longer steers.
    CurrentControlledNpc->StatusNpc->OnHitEvent.Remove(this, &SimpleHumanoidController::BecomeSmartOnHit);
    BaseControllerNPC::DeInit();
}

bool SimpleHumanoidController::HasArrived() const {
    return Distance(CurrentControlledNpc->Host().Position(), MovePoint) <= StoppingDistance;
}

void SimpleHumanoidController::OnFrame() {
    // Out of charge there is no controlled character, and everything below reaches through it.
    if (!IsInited()) return;
    isMoving = !HasArrived() && ObstacleSensor->CanMove();
    // Called whether or not it walks, so a character held up by an obstacle still turns towards
    // its goal.
    LerpLookToPoint(MovePoint);
    if (isMoving) {
        MoveToPoint(MovePoint);
    } else {
        StayOnPosition();
    }
}

// Stores the point and sets the animator's flag, but does not shift the body itself.
void SimpleHumanoidController::MoveToPoint(Vec3 point) {
    MovePoint = point;
    CurrentControlledNpc->NPCAnimator->SetBool(WalkBoolHash, true);
}

void SimpleHumanoidController::StayOnPosition() { CurrentControlledNpc->NPCAnimator->SetBool(WalkBoolHash, false); }

void SimpleHumanoidController::LerpLookToPoint(Vec3 point) {
    // Someone who stands on the point would otherwise turn after every jitter of the body.
    constexpr float kOnThePointMetres = 0.05f;
    Object& body = CurrentControlledNpc->Host();
    const Vec3 offset = Flat(point - body.Position());
    if (Length(offset) < kOnThePointMetres) return;

    const Vec3 direction = Normalized(offset);
    // Gives 0 when facing the point, 0.5 at a right angle and 1 with the back to it.
    const float turnedAway = 0.5f - 0.5f * Dot(direction, body.Forward());
    // The next line divides by this value.
    if (turnedAway <= kSmallestFloat) return;
    // Dividing keeps the turn from fading out as the angle shrinks. With RotateSpeed 2 and a frame
    // of 0.02 s, the share is 0.04 of 180 degrees or 0.08 of 90, about 7 degrees either way.
    body.SetRotation(Slerp(body.Rotation(), Facing(direction), RotateSpeed * Time::Delta() / turnedAway));
}

void SimpleHumanoidController::BecomeSmartOnHit(Ref<HitEntity> disturber) {
    // A hit without a known source is blamed on the player.
    if (!disturber) disturber = Character::PlayerManager::Hero();
    // Held in a local because BecomeSmart normally runs this controller's DeInit, which clears the
    // member while the character is still busy with the call.
    const Ref<BaseNPC> npc = CurrentControlledNpc;
    const auto smart = npc->BecomeSmart();
    if (!smart) return;
    smart->InitBackToDummyLogic();
    if (DebugLog_SimpleHumanoidController && *Managers::GameManager::ShowDebugs && disturber)
        Log::Info("{}", disturber->Host().Name());
    smart->AddPersonalTarget(disturber);
}

DESCRIBE(PedestrianHumanoidController) { STATE(currentLine, stayingTime); }

void PedestrianHumanoidController::Init(Ref<BaseNPC> controlledNPC) {
    SimpleHumanoidController::Init(controlledNPC);
    const auto traffic = Service<TrafficManager>::Registered();
    if (currentFromPoint || !traffic) return;
    const Point from = traffic->FindClosestPedestrianPoint(controlledNPC->Host().Position());
    // Without a point nearby he keeps the target from the base Init, which is where he stands.
    if (!from) return;

    // Lanes are numbered from 1, as in RejoinLane.
    const int line = Random().Between(0, from->LineCount) + 1;
    const auto map = traffic->m_RoadMapPedestrian;
    // Must come before RejoinLane, which reads the map and the starting point. The destination and
    // lane chosen here last only if that finds no lane to put in their place.
    InitPedestrianPath(map, from, TrafficManager::BestDestinationPoint(*map, *from), line);
    // Someone who takes up walking again where a fight or a fall left him, in the road perhaps, crosses straight to
    // the pavement instead of walking along the road to the far end of the lane.
    RejoinLane();
}

void PedestrianHumanoidController::DeInit() {
    // Init keeps a starting point that is already set, so clearing it lets the pooled controller
    // choose a new route for its next character.
    currentFromPoint = currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::InitPedestrianPath(Ref<Traffic::RoadMap> map, Point from, Point to, int line) {
    m_Map = map;
    currentFromPoint = from;
    currentToPoint = to;
    currentLine = line;
    RecalcMovePoint();
}

void PedestrianHumanoidController::RecalcMovePoint() {
    Vec3 start;
    // The far end of the lane goes straight into MovePoint; the start is not needed here.
    TrafficManager::Instance()->CalcTargetSidewalkPoint(*m_Map, *currentFromPoint, *currentToPoint, currentLine, start,
                                                        MovePoint);
    stayingTime = 0;
    rejoining = false;
}

// Of the lanes that set out from his point, the one whose nearest point is nearest: the pavement beside him, and not
// one that a car may stand across, waiting for him as he waits for it.
void PedestrianHumanoidController::RejoinLane() {
    const auto traffic = TrafficManager::Instance();
    const Vec3 position = CurrentControlledNpc->Host().Position();
    float least = kInfinity;
    // If the point has no links, this stays the target: he has arrived at once, and CheckRoute
    // then sends him along the lane chosen before.
    Vec3 nearest = position;
    for (const Traffic::RoadMapLink& link : currentFromPoint->links) {
        const Point to = m_Map->Item(link.index);
        for (int line = 1; line <= currentFromPoint->LineCount; ++line) {
            Vec3 start;
            Vec3 end;
            traffic->CalcTargetSidewalkPoint(*m_Map, *currentFromPoint, *to, line, start, end);
            const Vec3 lane = end - start;
            // The share of the lane at which it passes closest to him, held between its ends. On a
            // lane 10 m long, someone 4 m along and 3 m to the side gets 40 / 100 = 0.4, so a
            // point 3 m away. A lane without length gives 0 instead of a division by zero.
            const float along =
                Dot(lane, lane) > kSmallestFloat ? Clamp01(Dot(position - start, lane) / Dot(lane, lane)) : 0;
            const Vec3 point = start + lane * along;
            if (const float distance = Distance(position, point); distance < least) {
                least = distance;
                nearest = point;
                currentToPoint = to;
                currentLine = line;
            }
        }
    }
    // Close enough to count as on the lane already, so he heads for its end without a crossing
    // first.
    if (least <= StoppingDistance) {
        RecalcMovePoint();
        return;
    }
    MovePoint = nearest;
    rejoining = true;
}

void PedestrianHumanoidController::CheckRoute() {
    if (!currentFromPoint) return;
    if (HasArrived() && ObstacleSensor->CanMove()) {
        // After a crossing he has only reached the side of his lane, so the route stays and the
        // recalculation sends him to its end.
        if (!rejoining) TrafficManager::GetNextRoute(*m_Map, currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    if (stayingTime > StayTimeout) {
        // Held up for too long, he turns back towards the point he came from. The recalculation
        // also clears the waiting time, so he does not turn again on the next check.
        std::swap(currentFromPoint, currentToPoint);
        RecalcMovePoint();
    }
    // Any check that finds him walking starts the count afresh, so only unbroken standing adds up
    // to the timeout.
    stayingTime = IsMoving() ? 0 : stayingTime + slowUpdateProc.DeltaTime();
}

}  // namespace Game::Enemy
