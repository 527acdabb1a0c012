/*
 * Turns the street plan into roads, junctions and lots, which are worked out once in the
 * constructor. Two neighbouring blocks have a road between them unless Joined finds them to be one
 * place; HasRoad rests on that test, and the three lists rest on HasRoad. These queries read the
 * plan and the block names, so both must be filled in before the walk over the corners.
 */
#include "tools/packer/city/street_grid.hpp"

#include <sstream>

using namespace engine;

namespace packer::city {
namespace {

/// Metres between the outer lane and the kerb.
constexpr float kGutter = 0.5f;
constexpr int kNorth = 0;
constexpr int kEast = 1;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

StreetGrid::StreetGrid(StreetPlan plan)
    : plan_(std::move(plan)), last_(Count(plan_.avenues) - 1, Count(plan_.streets) - 1) {
    // Inserting at the front turns the map's order round, so that row 0 is the southernmost, like
    // street 0.
    for (const std::string& row : plan_.blocks) names_.insert(names_.begin(), Words(row));
    const auto fits = [this](const auto& row) { return Count(row) == last_.x; };
    // Blocks lie between the lines, so 5 avenues and 4 streets need 3 rows of 4 names.
    if (last_.x < 1 || last_.y < 1 || Count(names_) != last_.y || !std::ranges::all_of(names_, fits)) {
        throw Error("blocks: the streets need {} rows of {} names", last_.y, last_.x);
    }
    for (Corner corner{0, 0}; corner.y <= last_.y; ++corner.y) {
        for (corner.x = 0; corner.x <= last_.x; ++corner.x) {
            if (RoadCount(corner) > 0) junctions_.push_back(corner);
            // Looking only north and east lists a road once, from its southern or western end.
            for (const int direction : {kNorth, kEast}) {
                if (HasRoad(corner, direction)) roads_.push_back({corner, corner + kCompass[direction], direction});
            }
            if (HasRoad(corner, kNorth) && HasRoad(corner, kEast)) AddLot(corner);
        }
    }
}

Rect StreetGrid::OuterKerb() const {
    return RectBetween(Position({0, 0}) - HalfWidths({0, 0}), Position(last_) + HalfWidths(last_));
}

Vec2 StreetGrid::Position(Corner corner) const { return {plan_.avenues[corner.x].at, plan_.streets[corner.y].at}; }

Vec2 StreetGrid::HalfWidths(Corner corner) const {
    return Vec2(plan_.avenues[corner.x].median, plan_.streets[corner.y].median) / 2.0f +
           (plan_.lanes * plan_.laneWidth + kGutter);
}

bool StreetGrid::HasRoad(Corner corner, int direction) const {
    const Corner& step = kCompass[direction];
    const Corner start = glm::min(corner, corner + step);
    const Corner end = glm::max(corner, corner + step);
    if (start.x < 0 || start.y < 0 || end.x > last_.x || end.y > last_.y) return false;
    // The blocks on both sides of the stretch decide. For the road north from {2, 1} these are {2,
    // 1} and {1, 1}. Beyond the edge a block has no name and joins nothing, so the ring road is
    // always there.
    return !Joined(start, start - glm::abs(Corner(step.y, step.x)));
}

int StreetGrid::RoadCount(Corner corner) const {
    int count = 0;
    for (int direction = 0; direction < 4; ++direction) count += HasRoad(corner, direction);
    return count;
}

float StreetGrid::Median(const Road& road) const {
    return road.direction == kNorth ? plan_.avenues[road.from.x].median : plan_.streets[road.from.y].median;
}

std::string StreetGrid::BlockAt(Corner southWest) const {
    const bool inside = southWest.x >= 0 && southWest.y >= 0 && southWest.x < last_.x && southWest.y < last_.y;
    return inside ? names_[southWest.y][southWest.x] : std::string();
}

bool StreetGrid::Joined(Corner block, Corner other) const {
    const std::string name = BlockAt(block);
    // Only names with a capital merge; equal lower-case neighbours keep the street between them.
    return !name.empty() && std::isupper(name.front()) && name == BlockAt(other);
}

// Measures the place along its southern and western edges, then checks the rectangle: a different
// name inside or a missing road on its border means that the place has another shape.
void StreetGrid::AddLot(Corner block) {
    Corner end = block + 1;
    while (Joined(block, {end.x, block.y})) ++end.x;
    while (Joined(block, {block.x, end.y})) ++end.y;
    for (int row = block.y; row < end.y; ++row) {
        for (int column = block.x; column < end.x; ++column) {
            const bool fenced = HasRoad({block.x, row}, kNorth) && HasRoad({end.x, row}, kNorth) &&
                                HasRoad({column, block.y}, kEast) && HasRoad({column, end.y}, kEast);
            if (BlockAt({column, row}) != BlockAt(block) || !fenced) {
                throw Error("blocks: \"{}\" is not a rectangle", BlockAt(block));
            }
        }
    }
    lots_.push_back(
        {BlockAt(block), RectBetween(Position(block) + HalfWidths(block), Position(end) - HalfWidths(end))});
}

}  // namespace packer::city
