#include "tools/packer/city/builders.hpp"

using namespace engine;

namespace packer::city {
namespace {

// In metres.
constexpr float kCornerRadius = 4;
constexpr float kKerbFace = 0.06f;
constexpr float kKerbWidth = 0.4f;
/// What collides is a gentle slope from this far outside the kerb to its inner edge, on which nothing catches.
constexpr float kKerbRamp = 0.15f;
constexpr float kItemFromKerb = 1.2f;
constexpr float kBlockLength = 75;
constexpr float kCrossingClearance = 8;

constexpr int kCornerSteps = 3;
constexpr int kRingRoadSideCuts = 8;

/// The line of a kerb, and lines alongside it on the pavement.
class Kerb {
public:
    /// `inwards` is 1 for a pavement inside the rectangle and -1 for one round it.
    Kerb(const Rect& rect, float inwards) : rect_(rect), inwards_(inwards) {}

    /// The strip between two distances from the kerb. The pavement's far edge has square corners.
    Geometry Strip(Vec2 from, Vec2 to, Color color) const {
        Geometry strip = Band(Line(from.x), from.y, Line(to.x), to.y, color);
        return inwards_ > 0 ? strip : strip.Flip();
    }

    /// The middle of a side, with its front to the road.
    Site Side(const Site& world, int side) const {
        const float reach = rect_.Size()[1 - side % 2] / 2 - inwards_ * kItemFromKerb;
        return world.At(Raised(rect_.Center(), kKerbHeight), 90.0f * side).At(kBack * reach, inwards_ > 0 ? 0 : 180);
    }
    float SideLength(int side) const { return rect_.Size()[side % 2]; }

private:
    Shapes::Outline Line(float distance) const {
        const float radius = distance > kKerbWidth ? 0 : kCornerRadius - inwards_ * distance;
        Shapes::Outline corners = RoundedOutline(Grown(rect_, -inwards_ * distance), radius, kCornerSteps);
        if (inwards_ > 0) return corners;
        // The ring road's sides are cut up, or their triangles would span many sectors.
        Shapes::Outline line;
        for (int i = 0; i < Count(corners); ++i) {
            const int cuts = i % (kCornerSteps + 1) == kCornerSteps ? kRingRoadSideCuts : 1;
            for (int cut = 0; cut < cuts; ++cut)
                line.push_back(Lerp(corners[i], corners[(i + 1) % corners.size()], static_cast<float>(cut) / cuts));
        }
        return line;
    }

    Rect rect_;
    float inwards_;
};

void LayPavement(const Works& works, const Kerb& kerb) {
    const Site world(works.island);
    const StreetColors& colors = works.plan.colors;
    const Vec2 kerbTop(kKerbWidth, kKerbHeight);
    const Geometry pavement = kerb.Strip(kerbTop, {works.grid.Source().pavementWidth, kKerbHeight}, colors.pavement);
    world.DrawGround(kerb.Strip({0, 0}, {kKerbFace, kKerbHeight}, Shaded(colors.kerb, 0.85f)), Seen::Near);
    world.DrawGround(kerb.Strip({kKerbFace, kKerbHeight}, kerbTop, colors.kerb));
    world.DrawGround(pavement, Seen::Always, Finish::Slabs);
    world.Collide(kerb.Strip({-kKerbRamp, 0}, kerbTop, {}).Add(pavement), Solid::Terrain);
}

/// Whether a place on the pavement is where people step on or off a zebra crossing.
bool AtCrossing(const StreetGrid& grid, Vec2 place) {
    return std::ranges::any_of(grid.Junctions(), [&](StreetGrid::Corner corner) {
        return glm::all(
            glm::lessThan(glm::abs(place - grid.Position(corner)), grid.HalfWidths(corner) + kCrossingClearance));
    });
}

void Furnish(const Works& works, const Kerb& kerb, const std::string& tree) {
    for (int side = 0; side < 4; ++side) {
        const Site site = kerb.Side(Site(works.island), side);
        RandomStream random = works.RandomAt(PlanOf(site.Position()));
        const float length = kerb.SideLength(side);
        const int blocks = std::max(1, RoundToInt(length / kBlockLength));
        for (int block = 0; block < blocks; ++block) {
            for (const KerbItem& item : works.plan.kerbItems) {
                const std::string& piece = item.piece.empty() ? tree : item.piece;
                for (const float share : item.at) {
                    const Site spot = site.At(kRight * length * ((block + share) / blocks - 0.5f));
                    if (piece.empty() || !random.Chance(item.chance) || AtCrossing(works.grid, PlanOf(spot.Position())))
                        continue;
                    works.pieces.Place(piece, spot, random);
                }
            }
        }
    }
}

void CoverLot(const Works& works, const StreetGrid::Lot& lot, const Cover& cover) {
    const Site world(works.island);
    for (const Rect& part : Without(Grown(lot.kerb, -works.grid.Source().pavementWidth), works.island.pits)) {
        const Geometry ground = Patch(part, kKerbHeight, cover.color);
        world.DrawGround(ground, Seen::Always, cover.finish);
        world.Collide(ground, Solid::Terrain);
    }
}

}  // namespace

void BuildPavements(const Works& works) {
    for (const StreetGrid::Lot& lot : works.grid.Lots()) {
        const District& district = Named(works.plan.districts, lot.name, "district");
        const Kerb kerb(lot.kerb, 1);
        LayPavement(works, kerb);
        Furnish(works, kerb, district.streetTree);
        CoverLot(works, lot, Named(works.plan.covers, district.ground, "cover"));
    }
    const Kerb ringRoad(works.grid.OuterKerb(), -1);
    LayPavement(works, ringRoad);
    Furnish(works, ringRoad, "");
}

}  // namespace packer::city
