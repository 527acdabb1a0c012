/*
 * Builds the ring of land, shore and sea round the town. The coast is cut into sections, each a
 * row of points running outwards from the land's edge, and neighbouring sections are joined by
 * strips of triangles. Strips that start above the sea's level become ground, and deeper ones
 * gather in the island's `seaBed`. The ring closes on itself, so the last section is joined to the
 * first. All sections need the same number of points, since strips pair them by index.
 */
#include "tools/packer/city/builders.hpp"

using namespace engine;

namespace packer::city {
namespace {

/// Metres between the cross-sections of the shore.
constexpr float kSectionPitch = 16;
/// Metres by which the land tucks under the pavement, so that no crack shows.
constexpr float kTuck = 0.05f;

/// The shore at one point of the coast. It runs straight away from the island's middle, so sections never cross.
struct Section {
    // Belongs to the plan, which has to outlive the section.
    const Shore* shore = nullptr;
    // The land's edge at kerb height comes first, then one point for each step of the shore, so
    // `points[i]` goes with `steps[i - 1]`.
    std::vector<Vec3> points;
    Vec3 waterline;
    Vec3 outwards;
};

// The random stream depends on the seed and the place alone, so moving one coast point leaves
// sections elsewhere as they were.
Section CutSection(const Works& works, Vec2 place, const Shore& shore, float roughness) {
    RandomStream random = works.RandomAt(place);
    Section section{.shore = &shore, .outwards = Raised(Normalized(place))};
    // Moves the whole section in or out. Each step below adds up to half the roughness of its own,
    // outwards only.
    const Vec3 top = Raised(place) + section.outwards * random.Between(-roughness, roughness);
    section.points.push_back(WithY(top, kKerbHeight));
    const float level = works.plan.sea.level;
    for (const ShoreStep& step : shore.steps) {
        const Vec3 above = section.points.back();
        const Vec3 point = WithY(top + section.outwards * (step.out + random.Unit() * roughness / 2), step.height);
        // Going from 1 metre above the level to 3 below puts the waterline a quarter of the way
        // along. If the shore dips under more than once, the outermost crossing stays.
        if (above.y > level && point.y <= level)
            section.waterline = Lerp(above, point, Fraction(above.y, point.y, level));
        section.points.push_back(point);
    }
    if (section.waterline == kZero) throw Error("a shore must reach below the sea's level");
    return section;
}

std::vector<Section> CutSections(const Works& works) {
    const std::vector<CoastPoint>& coast = works.plan.coast;
    std::vector<Section> sections;
    for (int i = 0; i < Count(coast); ++i) {
        const CoastPoint& next = coast[(i + 1) % coast.size()];
        const Vec2 from(coast[i].x, coast[i].z);
        const Vec2 to(next.x, next.z);
        // The cross product is above 0 for an anticlockwise turn, as from (100, 0) to (0, 100). It
        // is 0 when the points coincide or lie in line with the middle, which is refused too.
        if (from.x * to.y <= from.y * to.x)
            throw Error("coast[{}]: the coast must run anticlockwise round the middle", i);
        const Shore& shore = Named(works.plan.shores, coast[i].shore, "shore");
        // A stretch of 40 metres gets 3 cuts, at 0, 1/3 and 2/3. Its end is left to the next
        // stretch, so no section comes twice.
        const int cuts = CeilToInt(Distance(from, to) / kSectionPitch);
        for (int cut = 0; cut < cuts; ++cut) {
            // The first cut has no roughness, which keeps the coast on the points of the plan.
            sections.push_back(CutSection(works, Lerp(from, to, static_cast<float>(cut) / cuts), shore,
                                          cut > 0 ? shore.roughness : 0));
            if (sections.back().points.size() != sections.front().points.size())
                throw Error("shores differ in their number of steps");
        }
    }
    return sections;
}

/// Two triangles, each shaded by its own slope.
Geometry Facets(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    return Geometry().AddPolygon({a, b, c}, color).AddPolygon({a, c, d}, color);
}

/// The land from the ring road's pavement out to the stretch of coast between two sections.
Geometry Hinterland(const Rect& town, const Section& from, const Section& to, Color color) {
    const auto inner = [&](Vec3 point) {
        // The nearest point of the town's edge: with a town reaching to 100, (150, 30) goes to
        // (100, 30). Beyond a corner, both sections can reach the same point, and one triangle
        // shrinks to nothing.
        return Raised(glm::clamp(PlanOf(point), town.Min(), town.Max()), kKerbHeight);
    };
    return Facets(from.points[0], inner(from.points[0]), inner(to.points[0]), to.points[0], color);
}

/// One sector of the ring of sea, with its colours running smoothly from band to band.
void AddSea(Geometry& water, const Sea& sea, const Section& from, const Section& to) {
    const auto corner = [](const Section& section, const ShoreStep& band) {
        // The height is left at 0, because the template puts the water's object at the sea's
        // level.
        return Vertex{Flat(section.waterline + section.outwards * band.out), kUp, band.color};
    };
    for (std::size_t i = 1; i < sea.bands.size(); ++i) {
        const ShoreStep& inner = sea.bands[i - 1];
        const ShoreStep& outer = sea.bands[i];
        water.vertices.insert(water.vertices.end(), {corner(from, outer), corner(from, inner), corner(to, inner),
                                                     corner(from, outer), corner(to, inner), corner(to, outer)});
    }
}

}  // namespace

void BuildCoast(const Works& works) {
    const Site world(works.island);
    const Rect town = Grown(works.grid.OuterKerb(), works.grid.Source().pavementWidth - kTuck);
    const std::vector<Section> sections = CutSections(works);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& from = sections[i];
        const Section& to = sections[(i + 1) % sections.size()];
        const Cover& cover = Named(works.plan.covers, from.shore->land, "cover");
        Geometry land = Hinterland(town, from, to, cover.color);
        for (std::size_t step = 1; step < from.points.size(); ++step) {
            const Geometry slope = Facets(from.points[step], from.points[step - 1], to.points[step - 1],
                                          to.points[step], from.shore->steps[step - 1].color);
            // A strip that crosses the waterline counts as land as a whole, so the shallows are
            // drawn with the ground.
            if (from.points[step - 1].y > works.plan.sea.level || to.points[step - 1].y > works.plan.sea.level) {
                land.Add(slope);
            } else {
                works.island.seaBed.Add(slope);
            }
        }
        world.DrawGround(land, Seen::Always, cover.finish);
        world.Collide(land, Solid::Terrain);
        AddSea(works.island.water, works.plan.sea, from, to);
    }
    // Has to come before the flat bed is added below, which collides as a box instead of as
    // triangles.
    world.Collide(works.island.seaBed, Solid::Terrain);

    const Rect bed = Grown({}, works.plan.limit);
    // Drawn out to twice the limit, while its collider ends at the limit.
    works.island.seaBed.Add(
        Patch(Grown(bed, works.plan.limit), works.plan.sea.bed, sections.front().shore->steps.back().color));
    // With the bed at -20 this is a slab from -40 to -20. The bed has to lie below 0 for the lower
    // corner to come first.
    world.Collide(Bounds{Raised(bed.Min(), 2 * works.plan.sea.bed), Raised(bed.Max(), works.plan.sea.bed)},
                  Solid::Terrain);
}

}  // namespace packer::city
