#pragma once

#include "game/city/roads/road_map.hpp"

namespace Game::UI {

/// Finds a route between two points of a road map. It remembers the last pair asked for and its answer.
class PathFinderAlgorithm {
public:
    using Point = engine::Ref<Traffic::RoadMapPoint>;
    using Route = std::optional<std::vector<Point>>;

    virtual ~PathFinderAlgorithm() = default;

    /// Whether `Path` runs from the goal to the start.
    virtual bool PathIsInverted() const = 0;
    virtual void Init(std::vector<Point> graph, bool qwest) = 0;
    /// Whether a route exists.
    virtual bool Algorithm(Point start, Point goal) = 0;
    virtual void ReconstructPath(Point start, Point goal) = 0;

    /// The points from start to goal, or none.
    const Route& GetPath(Point start, Point goal);

    std::vector<Point> AllNodes;
    Route Path;
    Point oldStart;
    Point oldGoal;

private:
    bool asked = false;
};

/// A shortest-route search run from the goal. Its labels live on the road points, one pair for each of the two
/// lines, and stay valid for as long as the goal does.
class AlgorithmDijkstra final : public PathFinderAlgorithm {
public:
    /// What a link that adds no length adds, so that a label is never relaxed into a loop.
    static constexpr float MinDifference = 0.0001f;
    static constexpr int MaxCycleDurability = 1000;

    /// A point and its distance, ordered by the distance.
    struct Label {
        float Distance = 0;
        Point Node;

        bool operator<(const Label& other) const { return Distance < other.Distance; }
    };

    bool PathIsInverted() const override { return false; }
    void Init(std::vector<Point> graph, bool qwest) override;
    bool Algorithm(Point start, Point goal) override;
    void ReconstructPath(Point start, Point goal) override;

    Point currentGoal;
    bool qwest = false;

private:
    float& Distance(Traffic::RoadMapPoint& point) const {
        return qwest ? point.DijkstraDistQwest : point.DijkstraDistUser;
    }
    Point& Next(Traffic::RoadMapPoint& point) const {
        return qwest ? point.NextPointToQwest : point.NextPointToUserpoint;
    }
    void RecalculateLabels(Point goal);
};

}  // namespace Game::UI
