#pragma once

#include "tools/packer/city/plan.hpp"

namespace packer::city {

/// The compass directions in ground plan, clockwise from north. Direction `d` has the yaw `90 * d`.
inline constexpr std::array<glm::ivec2, 4> kCompass{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

inline engine::Vec3 Raised(engine::Vec2 plan, float height = 0) { return {plan.x, height, plan.y}; }
inline engine::Vec2 PlanOf(engine::Vec3 point) { return {point.x, point.z}; }
inline engine::Rect RectBetween(engine::Vec2 low, engine::Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
inline engine::Rect Grown(const engine::Rect& rect, float metres) {
    return RectBetween(rect.Min() - metres, rect.Max() + metres);
}

/// The streets that a street plan makes: one between any two blocks, unless both are the same named place.
class StreetGrid {
public:
    /// A crossing of grid lines, by avenue and street.
    using Corner = glm::ivec2;

    /// The road between two neighbouring corners. It runs north or east.
    struct Road {
        Corner from;
        Corner to;
        int direction = 0;
    };

    /// A block, or several that make one place, by the rectangle of its kerb.
    struct Lot {
        std::string name;
        engine::Rect kerb;
    };

    /// Throws when the blocks do not fit the lines or a place is no rectangle.
    explicit StreetGrid(StreetPlan plan);

    const StreetPlan& Source() const { return plan_; }
    const std::vector<Road>& Roads() const { return roads_; }
    const std::vector<Lot>& Lots() const { return lots_; }
    /// The corners that have a road.
    const std::vector<Corner>& Junctions() const { return junctions_; }
    /// The outer kerb of the ring road.
    engine::Rect OuterKerb() const;

    engine::Vec2 Position(Corner corner) const;
    /// Metres from the corner to the kerbs east of it and north of it.
    engine::Vec2 HalfWidths(Corner corner) const;
    bool HasRoad(Corner corner, int direction) const;
    int RoadCount(Corner corner) const;
    float Median(const Road& road) const;

private:
    std::string BlockAt(Corner southWest) const;
    bool Joined(Corner block, Corner other) const;
    void AddLot(Corner block);

    StreetPlan plan_;
    /// The last corner, in the north-east.
    Corner last_;
    /// By row from the south.
    std::vector<std::vector<std::string>> names_;
    std::vector<Road> roads_;
    std::vector<Lot> lots_;
    std::vector<Corner> junctions_;
};

}  // namespace packer::city
