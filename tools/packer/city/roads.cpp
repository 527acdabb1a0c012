/*
 * Draws the asphalt, markings, lights and medians of the street grid and makes the ground under
 * them solid. BuildRoads has a RoadBuilder lay out each road in local space, where z is the
 * distance along it, then covers the junctions and adds the collision slab. The results go to the
 * island, whose list of carriageways grows on the way. Its pits have to be known beforehand, as
 * they are cut out of the slab here.
 */
#include "tools/packer/city/builders.hpp"

using namespace engine;

namespace packer::city {
namespace {

// In metres.
constexpr float kRoadThickness = 6;
/// The asphalt reaches under the pavements, to fill their rounded corners.
constexpr float kAsphaltOverlap = 0.1f;
constexpr float kCornerFill = 4;
constexpr float kPaintHeight = 0.02f;
constexpr float kLineWidth = 0.18f;
constexpr float kDashLength = 3;
constexpr float kDashPitch = 8;
constexpr float kZebraBar = 0.7f;
constexpr float kMedianTreePitch = 15;
constexpr float kKerbClearance = 2.5f;
// Metres along a road from the kerb of the road that it meets.
constexpr Span kZebra{1.6f, 4.8f};
constexpr Span kStopLine{6, 6.5f};
constexpr float kLightSetBack = 6.2f;
constexpr float kLightFromKerb = 0.9f;

/// Builds one road in its own space, where it runs from the origin along +z.
class RoadBuilder {
public:
    RoadBuilder(const Works& works, const StreetGrid::Road& road)
        : works_(works),
          road_(road),
          colors_(works.plan.colors),
          site_(Site(works.island).At(Raised(works.grid.Position(road.from)), 90.0f * road.direction)),
          length_(Distance(works.grid.Position(road.from), works.grid.Position(road.to))),
          halfWidth_(works.grid.HalfWidths(road.from)[road.direction]),
          halfMedian_(works.grid.Median(road) / 2) {}

    void Build() const {
        const float half = halfWidth_ + kAsphaltOverlap;
        site_.DrawGround(Patch(RectBetween({-half, 0}, {half, length_}), 0, colors_.asphalt));
        const float start = BuildEnd(site_, road_.from);
        // The far end is built from a site turned round, so its result counts back from there.
        // With 2 lanes of 3.5 m, no medians and 100 m between the corners, the kerbs are 7.5 m out
        // and the markings run from 14 to 86.
        const float end = length_ - BuildEnd(site_.At(kForward * length_, 180), road_.to);
        PaintLanes(start, end);
        if (halfMedian_ > 0) PlantMedian(start, end);
        MarkCarriageways();
    }

private:
    void MarkCarriageways() const {
        const float inner = halfMedian_ > 0 ? halfMedian_ + kKerbClearance / 2 : 0;
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 from = PlanOf(site_.At({side * inner, 0, 0}).Position());
            const Vec2 to = PlanOf(site_.At({side * (halfWidth_ - kKerbClearance), 0, length_}).Position());
            // A road to the east is turned, which swaps the order of the two corners on one axis;
            // min and max restore it.
            works_.island.carriageways.push_back(RectBetween(glm::min(from, to), glm::max(from, to)));
        }
    }

    static void Paint(const Site& site, Vec2 low, Vec2 high, Color color) {
        site.DrawGround(Patch(RectBetween(low, high), kPaintHeight, color), Seen::Near);
    }

    /// The zebra crossing, stop line and light where the road leaves a junction. Returns where its lane markings begin.
    float BuildEnd(const Site& end, StreetGrid::Corner corner) const {
        // HalfWidths holds the avenue's half width in x and the street's in y. The direction, 0
        // for north or 1 for east, therefore picks the road's own half width, and 1 minus the
        // direction that of the road it meets.
        const float kerb = works_.grid.HalfWidths(corner)[1 - road_.direction];
        const int bars = FloorToInt(halfWidth_ / kZebraBar);
        for (int bar = 0; bar < bars; ++bar) {
            // Bars and gaps are equally wide and centred on the road: a half width of 7.5 gives 10
            // bars, the first from -6.65 to -5.95 and the last from 5.95 to 6.65.
            const float left = (2 * bar - bars + 0.5f) * kZebraBar;
            Paint(end, {left, kerb + kZebra.low}, {left + kZebraBar, kerb + kZebra.high}, colors_.marking);
        }
        // A bend or a straight passage joins just two roads and gets neither stop line nor light.
        if (works_.grid.RoadCount(corner) > 2) {
            // Traffic arrives on the left of someone who leaves the junction.
            Paint(end, {kLineWidth - halfWidth_, kerb + kStopLine.low}, {-halfMedian_, kerb + kStopLine.high},
                  colors_.marking);
            end.At({-halfWidth_ - kLightFromKerb, kKerbHeight, kerb + kLightSetBack}, 180)
                .Prop(works_.plan.trafficLights[road_.direction]);
        }
        return kerb + kStopLine.high;
    }

    void PaintLanes(float start, float end) const {
        const StreetPlan& streets = works_.grid.Source();
        const int dashes = FloorToInt((end - start) / kDashPitch);
        // Centres the row of dashes, so that both ends keep the same gap. From 14 to 86 there are
        // 9 dashes, which reach from 16.5 to 83.5.
        const float firstDash = (start + end - (dashes - 1) * kDashPitch - kDashLength) / 2;
        for (const float side : {-1.0f, 1.0f}) {
            // Without a median this gives two lines with a gap of one line's width between them,
            // from 0.09 to 0.27 m on either side.
            const float center = side * (halfMedian_ + kLineWidth) - kLineWidth / 2;
            Paint(site_, {center, start}, {center + kLineWidth, end}, colors_.centerLine);
            for (int lane = 1; lane < streets.lanes; ++lane) {
                const float x = side * (halfMedian_ + lane * streets.laneWidth) - kLineWidth / 2;
                for (int dash = 0; dash < dashes; ++dash) {
                    const float z = firstDash + dash * kDashPitch;
                    Paint(site_, {x, z}, {x + kLineWidth, z + kDashLength}, colors_.marking);
                }
            }
        }
    }

    void PlantMedian(float start, float end) const {
        constexpr float kKerbSlope = 0.35f;
        const Rect strip = RectBetween({-halfMedian_, start}, {halfMedian_, end});
        const Shapes::Outline top = RoundedOutline(Grown(strip, -kKerbSlope), halfMedian_ * 0.9f - kKerbSlope, 2);
        Geometry median = Band(RoundedOutline(strip, halfMedian_ * 0.9f, 2), 0, top, kKerbHeight, colors_.kerb);
        median.Add(Patch(top, kKerbHeight, colors_.median));
        site_.DrawGround(median);
        // The slab under the roads ends at height 0, so the raised strip needs a collision shape
        // of its own.
        site_.Collide(median, Solid::Terrain);

        RandomStream random = works_.RandomAt(PlanOf(site_.At(kForward * start).Position()));
        // The strip is shared out equally with a tree in the middle of each part: 72 m give 4
        // trees, 18 m apart and 9 m from the ends.
        const int trees = FloorToInt(strip.height / kMedianTreePitch);
        for (int tree = 0; tree < trees; ++tree) {
            const Vec3 place(0, kKerbHeight, Lerp(start, end, (tree + 0.5f) / trees));
            works_.pieces.Place(works_.plan.medianTree, site_.At(place, random.Between(0.0f, 360.0f)), random);
        }
    }

    const Works& works_;
    const StreetGrid::Road& road_;
    const StreetColors& colors_;
    Site site_;
    float length_;
    float halfWidth_;
    float halfMedian_;
};

}  // namespace

void BuildRoads(const Works& works) {
    const Site world(works.island);
    for (const StreetGrid::Road& road : works.grid.Roads()) RoadBuilder(works, road).Build();
    for (const StreetGrid::Corner& corner : works.grid.Junctions()) {
        const Vec2 middle = works.grid.Position(corner);
        const Vec2 reach = works.grid.HalfWidths(corner) + kCornerFill;
        world.DrawGround(Patch(RectBetween(middle - reach, middle + reach), 0, works.plan.colors.asphalt));
        // Fills the middle of the junction, which the carriageways of roads with a median leave
        // open.
        const Vec2 clear = works.grid.HalfWidths(corner) - kKerbClearance;
        works.island.carriageways.push_back(RectBetween(middle - clear, middle + clear));
        if (works.grid.RoadCount(corner) > 2) world.At(Raised(middle)).Marker("Crossings/Crossing");
    }
    // All roads are the top of one slab, so that there is no seam to bump over but beside a pit.
    for (const Rect& slab : Without(Grown(works.grid.OuterKerb(), kCornerFill), works.island.pits)) {
        world.Collide(Bounds{Raised(slab.Min(), -kRoadThickness), Raised(slab.Max())}, Solid::Terrain);
    }
}

}  // namespace packer::city
