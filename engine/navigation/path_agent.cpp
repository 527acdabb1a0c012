/*
 * Leads objects along corridors over the walk mesh. `SetDestination` plans at once; from then on
 * each navigation phase first brings the corridor to where the object stands, planning again if
 * the mesh changed or the object strayed, and then, if `MovesObject` is set, walks the corridor
 * and puts the object on it. Otherwise the game can steer by `DesiredVelocity`. The distance and
 * steering queries read `corners_`, a copy of the corridor's corners, so it must be fetched again
 * whenever the corridor moves.
 */
#include "engine/navigation/path_agent.hpp"

#include "engine/navigation/corridor.hpp"

namespace engine {
namespace {

/// An object this many metres from its place in the corridor has left it.
constexpr float kStrayDistance = 1;
/// A goal that moved less than this many metres needs no new search.
constexpr float kSameGoalDistance = 0.05f;
/// Within this many metres a corner counts as reached.
constexpr float kCornerReach = 0.3f;

PerRun<std::vector<Ref<PathAgent>>> agents;

AreaMask MaskOf(const std::vector<std::string>& areaNames) {
    AreaMask areas = 0;
    for (const std::string& name : areaNames) areas |= Navigation::AreaNamed(name);
    return areas;
}

void AdvanceAgents() {
    // Goes over a copy, so that agents may be enabled or disabled during the loop without
    // upsetting it.
    for (const Ref<PathAgent>& agent : std::vector(*agents)) {
        if (agent) Guarded(agent.Get(), [&] { agent->Advance(Time::Delta()); });
    }
}

const PhaseWork advancing(Phase::Navigation, "advance agents", AdvanceAgents);

}  // namespace

DESCRIBE(PathAgent) {
    FIELDS(Speed, Acceleration, TurnSpeed, StoppingDistance, MovesObject, TurnsObject, AvoidedAreas, PreferredAreas);
    PROPERTIES(Stopped);
    GETTERS(Destination, OnMap, HasPath, PathComplete, Corners, SteeringTarget, DesiredVelocity, RemainingDistance);
    METHODS(SetDestination, ClearPath);
}

PathAgent::PathAgent() = default;
PathAgent::~PathAgent() = default;

void PathAgent::OnEnable() {
    stopped_ = false;
    agents->push_back(this);
}

void PathAgent::OnDisable() {
    ClearPath();
    RemoveFirst(*agents, Ref<PathAgent>(this));
}

bool PathAgent::SetDestination(Vec3 destination) {
    if (!Live()) return false;
    // Measured from the goal last planned for, not from the path's end, so asking again for an
    // unreachable goal starts no new search. Small shifts add up: a goal creeping 0.03 metres a
    // call is planned anew on the second call.
    if (HasPath() && Distance(destination, goal_) < kSameGoalDistance) return true;
    goal_ = destination;
    return Plan();
}

// The end of the path, which lies short of the requested goal when the path is incomplete.
Vec3 PathAgent::Destination() const { return HasPath() ? corners_.back() : Host().Position(); }

void PathAgent::ClearPath() {
    corners_.clear();
    velocity_ = kZero;
}

bool PathAgent::OnMap() const {
    return Live() && Navigation::NearestPoint(Host().Position(), WalkMesh::kReach, Areas());
}

bool PathAgent::PathComplete() const { return HasPath() && corridor_->Complete(); }

std::vector<Vec3> PathAgent::Corners() const {
    std::vector<Vec3> corners = corners_;
    if (HasPath()) corners.insert(corners.begin(), corridor_->Position());
    return corners;
}

Vec3 PathAgent::SteeringTarget() const {
    // A body that the game steers never hits a corner exactly, and would circle it.
    const auto ahead = [this](Vec3 corner) {
        return MovesObject || Distance(corner, corridor_->Position()) > kCornerReach;
    };
    const auto next = std::ranges::find_if(corners_, ahead);
    return next != corners_.end() ? *next : Destination();
}

// The braking speed follows from the distance left: with an acceleration of 8 and 1 metre to go it
// is 4 metres a second, unless `Speed` is lower. The direction is level, as the corridor itself
// follows the ground's height.
Vec3 PathAgent::DesiredVelocity() const {
    const float toGo = RemainingDistance() - StoppingDistance;
    if (stopped_ || !HasPath() || toGo <= 0) return kZero;
    // It brakes for the path's end, and so comes to rest just inside the stopping distance.
    const float speed = std::min(Speed, std::sqrt(2 * Acceleration * RemainingDistance()));
    return Normalized(Flat(SteeringTarget() - corridor_->Position())) * speed;
}

float PathAgent::RemainingDistance() const {
    float distance = 0;
    for (int i = 0; i < Count(corners_); ++i)
        distance += Distance(i > 0 ? corners_[i - 1] : corridor_->Position(), corners_[i]);
    return distance;
}

// Spends the distance leg by leg: 5 metres over legs of 3 and 4 end 2 metres into the second. A
// complete path that is shorter gives its end, an incomplete one gives nothing.
std::optional<WalkPoint> PathAgent::PointAhead(float distance) const {
    if (HasPath() && !PathComplete() && RemainingDistance() < distance) return std::nullopt;
    Vec3 point = HasPath() ? corridor_->Position() : Host().Position();
    for (const Vec3& corner : corners_) {
        const float leg = Distance(point, corner);
        point = Approach(point, corner, distance);
        distance -= leg;
        if (distance <= 0) break;
    }
    return Navigation::NearestPoint(point, WalkMesh::kReach);
}

void PathAgent::Advance(float seconds) {
    if (HasPath()) FollowObject();
    // Asks for the path again because `FollowObject` clears it when a new plan fails.
    if (HasPath() && MovesObject) Walk(seconds);
}

// Names that the map lacks add no bit, so with nothing to avoid this is `kAllAreas`.
AreaMask PathAgent::Areas() const { return ~MaskOf(AvoidedAreas); }

bool PathAgent::Plan() {
    WalkMesh* mesh = WalkMesh::Current();
    if (!corridor_) corridor_ = std::make_unique<Corridor>();
    // Plans for `goal_` as it was requested, so a path that was incomplete can become complete
    // once the mesh has changed.
    if (!mesh || !corridor_->Plan(*mesh, Host().Position(), goal_, Areas(), MaskOf(PreferredAreas))) {
        ClearPath();
        return false;
    }
    corners_ = corridor_->Corners(*mesh);
    return true;
}

void PathAgent::FollowObject() {
    WalkMesh* mesh = WalkMesh::Current();
    if (!mesh || !corridor_->Fits(*mesh)) {
        Plan();
        return;
    }
    // An object that is far above the map, in a jump say, keeps its path for when it comes back.
    const auto spot = mesh->Nearest(Host().Position(), WalkMesh::kReach, Areas());
    if (!spot) return;
    const bool onTheWay = corridor_->MoveTo(*mesh, spot->position);
    // The corridor slides along the surface and stops at walls, so a large gap means that the
    // object got somewhere the corridor could not follow, by a teleport for example.
    if (!onTheWay || Distance(corridor_->Position(), spot->position) > kStrayDistance) {
        Plan();
    } else {
        corners_ = corridor_->Corners(*mesh);
    }
}

void PathAgent::Walk(float seconds) {
    const Vec3 desired = DesiredVelocity();
    if (desired == kZero) {
        velocity_ = kZero;
        return;
    }
    // Only the speed changes gradually, the direction turns at once. With an acceleration of 8, a
    // frame of 0.02 seconds changes the speed by at most 0.16.
    velocity_ = Normalized(desired) * Approach(Length(velocity_), Length(desired), Acceleration * seconds);
    // There is a mesh here: without one, `FollowObject` would have failed to plan and cleared the
    // path.
    WalkMesh& mesh = *WalkMesh::Current();
    // The corridor moves first and the object is then set to its position, which keeps the object
    // on the mesh. `Approach` ends at the corner, so a long frame does not overshoot it.
    corridor_->MoveTo(mesh, Approach(corridor_->Position(), SteeringTarget(), Length(velocity_) * seconds));
    corners_ = corridor_->Corners(mesh);
    Host().SetPosition(corridor_->Position());
    if (TurnsObject) Host().SetRotation(TurnTowards(Host().Rotation(), Facing(desired), TurnSpeed * seconds));
}

}  // namespace engine
