#pragma once

#include "engine/navigation/navigation.hpp"

namespace engine {

class Corridor;

/// Finds a way across the walk map and keeps it up to date as its object moves and obstacles come and go.
/// It either walks its object along that way or only says where to steer.
class PathAgent final : public Component {
public:
    static void Describe(Type<PathAgent>& type);

    PathAgent();
    ~PathAgent() override;

    /// Metres per second.
    float Speed = 3.5f;
    float Acceleration = 8;
    /// Degrees per second.
    float TurnSpeed = 120;
    float StoppingDistance = 0;
    bool MovesObject = false;
    bool TurnsObject = false;
    /// The names of the areas that it keeps out of.
    std::vector<std::string> AvoidedAreas;
    /// The names of the areas that it leaves only where it must.
    std::vector<std::string> PreferredAreas;

    /// Plans at once. False, and no path, when disabled or when either end is far from the map.
    bool SetDestination(Vec3 destination);
    /// Where the path ends; without one, the agent's own position.
    Vec3 Destination() const;
    void ClearPath();
    /// A stopped agent keeps its path but wants no speed. Enabling it clears the flag.
    bool Stopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }

    bool OnMap() const;
    bool HasPath() const { return !corners_.empty(); }
    /// Whether the path reaches the place that was asked for.
    bool PathComplete() const;
    /// From the agent's place on the map to the path's end.
    std::vector<Vec3> Corners() const;
    /// The next corner; without a path, the agent's own position.
    Vec3 SteeringTarget() const;
    Vec3 DesiredVelocity() const;
    /// How fast it moves its object.
    Vec3 Velocity() const { return velocity_; }
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// The place this far along the path, or its end. None when off the map or when a broken-off path ends sooner.
    std::optional<WalkPoint> PointAhead(float distance) const;

    /// The engine's work of one frame.
    void Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    AreaMask Areas() const;
    bool Plan();
    void FollowObject();
    void Walk(float seconds);

    std::unique_ptr<Corridor> corridor_;
    /// The corners still ahead.
    std::vector<Vec3> corners_;
    Vec3 goal_;
    Vec3 velocity_;
    bool stopped_ = false;
};

}  // namespace engine
