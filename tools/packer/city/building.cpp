/*
 * Turns the masses and pitched roofs of a building into triangles in the axes of their site, then
 * hands them to the `Site`, which moves them into the world. `BuildMass` works out one outline and
 * makes the walls, the ledge and the roof from it, so that they meet along the same edges. The
 * window layout travels in the walls' vertices: texture coordinates count bays and storeys, and
 * the colour's alpha holds the style.
 */
#include "tools/packer/city/building.hpp"

using namespace engine;

namespace packer::city {
namespace {

// The ledge round the top of a mass, in metres.
constexpr float kLedgeOut = 0.3f;
constexpr float kLedgeIn = 0.35f;
constexpr float kLedgeBelow = 0.35f;

constexpr float kEaves = 0.45f;
constexpr float kFootShade = 0.9f;
/// A wall narrower than this share of a bay has no windows.
constexpr float kNarrowestBay = 0.6f;

Shapes::Outline PlanOfMass(const Mass& mass) {
    if (mass.sides == 0) return Shapes::Rectangle(mass.size, mass.corner);
    Shapes::Outline outline = Shapes::Circle(0.5f, mass.sides);
    // The circle is one unit across, so scaling gives it the width and depth of the mass. Unequal
    // sides make an oval, and `corner` plays no part.
    for (Vec2& point : outline) point *= mass.size;
    return outline;
}

/// The windows' shader reads its three choices of 0..3 from a vertex's alpha.
float StyleAlpha(const Facade& facade) {
    constexpr int kSteps = 4;
    const auto valid = [](int step) { return step >= 0 && step < kSteps; };
    if (!valid(facade.windowWidth) || !valid(facade.windowHeight)) throw Error("window sizes run from 0 to 3");
    // Three digits in base 4, the width lowest: width 1, height 2 and glass 3 give 1 + 4 * (2 + 4
    // * 3) = 57, stored as 57 / 63.
    const int style = facade.windowWidth + kSteps * (facade.windowHeight + kSteps * static_cast<int>(facade.glass));
    return style / (kSteps * kSteps * kSteps - 1.0f);
}

/// Texture coordinates count bays and storeys, so that every wall holds whole windows.
Geometry Walls(const Shapes::Outline& plan, const Mass& mass) {
    const Color color = mass.wall.WithAlpha(StyleAlpha(mass.facade));
    const float storeys = std::max(1.0f, Round(mass.height / mass.facade.storey));
    Geometry walls;
    float firstBay = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Vec2& left = plan[i];
        const Vec2& right = plan[(i + 1) % plan.size()];
        const float width = Distance(left, right);
        const float bays = BayCount(mass.facade, width);
        Geometry wall;
        wall.AddPolygon({Raised(left), Raised(left, mass.height), Raised(right, mass.height), Raised(right)}, color);
        for (Vertex& vertex : wall.vertices) {
            // Rounding makes the share exactly 0 at the left corners and 1 at the right ones. With
            // 3 storeys, v runs from 1 at the foot to -2 at the top.
            vertex.uv = {firstBay + Round(Distance(PlanOf(vertex.position), left) / width) * bays,
                         vertex.position.y > 0 ? 1 - storeys : 1};
        }
        walls.Add(wall);
        firstBay += bays;
    }
    return walls.TintByHeight(Shaded(kWhite, kFootShade));
}

// With a roof at height 10, the ledge leaves the wall at 9.5, rises outwards to 10.3, runs level
// inwards past the wall and drops to the roof at 10. Without a roof it starts at 9.85 and ends
// above the wall, with no inner face.
Geometry Ledge(const Shapes::Outline& plan, const Mass& mass) {
    const Shapes::Outline outer = Shapes::Inset(plan, -kLedgeOut);
    const Shapes::Outline inner = mass.roof ? Shapes::Inset(plan, kLedgeIn) : plan;
    const float low = mass.height - (mass.roof ? kLedgeBelow : 0);
    const float high = mass.height + kLedgeAbove;
    Geometry ledge = Band(plan, low - kLedgeOut / 2, outer, high, mass.trim);
    ledge.Add(Band(outer, high, inner, high, mass.trim));
    return mass.roof ? ledge.Add(Band(inner, high, inner, mass.height, mass.trim)) : ledge;
}

}  // namespace

// The part of a bay left over counts as one more from 0.6 upwards: with bays of 3 metres, a wall
// of 10 gets 3 and one of 11 gets 4.
float BayCount(const Facade& facade, float width) { return std::floor(width / facade.bay + 1 - kNarrowestBay); }

void BuildMass(const Site& site, const Mass& mass) {
    const Shapes::Outline plan = PlanOfMass(mass);
    site.Draw(Walls(plan, mass), Seen::Always, Finish::Windows);
    site.Draw(Ledge(plan, mass), Seen::Near);
    if (mass.roof) site.Draw(Patch(plan, mass.height, *mass.roof));
    if (plan.size() == 4) {
        // The template writer looks for roomy buildings among the boxes alone, so a prism gets no
        // trigger inside.
        site.Collide(Bounds::Around(kUp * mass.height / 2.0f, Raised(mass.size, mass.height)));
    } else {
        site.Collide(Shapes::Prism(plan, 0, mass.height));
    }
}

void BuildGable(const Site& site, Vec3 size, Color wall, Color roof) {
    const Vec3 half = size / 2.0f;
    // The slope goes on past the wall at the same pitch: a roof 3 high and 6 deep falls 0.45 over
    // its eaves of 0.45.
    const float drop = kEaves * size.y / half.z;
    Geometry side;
    side.AddPolygon({{-half.x, -drop, -half.z - kEaves},
                     {-half.x, size.y, 0},
                     {half.x, size.y, 0},
                     {half.x, -drop, -half.z - kEaves}},
                    roof);
    // Comes before the end wall is added, so that the tint touches the slope alone.
    side.TintByHeight(Shaded(kWhite, kFootShade));
    side.AddPolygon({{half.x, 0, -half.z}, {half.x, size.y, 0}, {half.x, 0, half.z}}, wall);
    Geometry gable = side;
    gable.Add(side.Turn({0, 180, 0}));
    site.Draw(gable);
    // The undersides of the eaves, from a copy, since the collider below needs the faces as they
    // were.
    site.Draw(Geometry(gable).Flip(), Seen::Near);
    site.Collide(gable);
}

}  // namespace packer::city
