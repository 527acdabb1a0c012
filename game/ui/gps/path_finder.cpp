/*
 * Labels road points with their distance to the goal and the next point on the way, then reads a
 * route off by following those points from the start. GetPath returns the stored answer, even a
 * failed one, when the same pair is asked for again. While the goal stays, a new start needs no
 * new search.
 */
#include "game/ui/gps/path_finder.hpp"

#include "game/foundation/utilities/binary_min_heap.hpp"

using namespace engine;

namespace Game::UI {

const PathFinderAlgorithm::Route& PathFinderAlgorithm::GetPath(Point start, Point goal) {
    if (asked && start == oldStart && goal == oldGoal) return Path;
    asked = true;
    oldStart = start;
    oldGoal = goal;
    if (!Algorithm(start, goal)) {
        Path.reset();
        return Path;
    }
    ReconstructPath(start, goal);
    return Path;
}

void AlgorithmDijkstra::Init(std::vector<Point> graph, bool forQwest) {
    AllNodes = std::move(graph);
    Path.emplace();
    qwest = forQwest;
}

bool AlgorithmDijkstra::Algorithm(Point start, Point goal) {
    RecalculateLabels(goal);
    return start && Distance(*start) < kInfinity;
}

void AlgorithmDijkstra::RecalculateLabels(Point goal) {
    if (!goal) {
        Log::Error("null goal");
        return;
    }
    if (goal == currentGoal) return;
    currentGoal = goal;
    for (const Point& point : AllNodes) {
        Distance(*point) = kInfinity;
        Next(*point) = nullptr;
    }
    Distance(*goal) = 0;
    BinaryMinHeap<Label> heap;
    heap.AddItem({0, goal});
    while (!heap.IsEmpty()) {
        const auto [distance, point] = heap.ExtractRootItem();
        // A point is queued again each time its label drops: queued at 9 and then at 7, its entry
        // of 9 is outdated when it comes up, and is skipped while others wait.
        if (!heap.IsEmpty() && distance > Distance(*point)) continue;
        for (const Traffic::RoadMapLink& link : point->links) {
            const Point next = AllNodes.at(link.index);
            float reach = distance + engine::Distance(point->Point, next->Point);
            if (reach == Distance(*point)) reach += MinDifference;
            if (reach < Distance(*next)) {
                Distance(*next) = reach;
                Next(*next) = point;
                heap.AddItem({reach, next});
            }
        }
    }
}

void AlgorithmDijkstra::ReconstructPath(Point start, Point goal) {
    // An earlier failure leaves Path without a value.
    if (!Path) Path.emplace();
    Path->clear();
    for (Point point = start; point != goal; point = Next(*point)) {
        // At most 1000 points go before the goal; a missing next point or a longer chain ends with
        // no route.
        if (!point || Count(*Path) == MaxCycleDurability) {
            Path.reset();
            Log::Error("Endless cycle!");
            return;
        }
        Path->push_back(point);
    }
    Path->push_back(goal);
}

}  // namespace Game::UI
