/*
 * Fills one city lot in the layout of the district that its name looks up. Work starts from the
 * middle of the lot, at kerb height, on the ground inside the pavement. Towers and rows are
 * stacked from masses, storey by storey, with library pieces set against the walls and on top; the
 * other layouts consist of pieces alone. Random choices use up one stream in order, so an added,
 * dropped or moved draw changes what comes after it in the lot.
 */
#include "tools/packer/city/builders.hpp"
#include "tools/packer/city/building.hpp"

using namespace engine;

namespace packer::city {
namespace {

// In metres.
constexpr float kRowDepth = 14;
constexpr float kAlleyWidth = 4;
constexpr float kGardenDepth = 26;
constexpr float kShopWidth = 13;
constexpr float kClutterSpacing = 7;
constexpr float kYardSpacing = 13;
constexpr float kSlimmestTower = 13;
constexpr Span kTowerSetback{1.5f, 3.5f};
constexpr Span kGableHeight{3, 4.5f};

constexpr float kClutterChance = 0.55f;
/// The share of a tower's remaining storeys that a tier takes.
constexpr Span kTierShare{0.5f, 0.75f};
constexpr int kMostTiers = 3;
/// The shares of towers that are round, and of the others that have their corners cut off.
constexpr float kRoundChance = 0.15f;
constexpr float kCutCornersChance = 0.25f;
constexpr int kRoundTowerSides = 14;
constexpr float kSquareInCircle = 0.7f;
constexpr Span kPodiumStoreys{1, 3.5f};

/// Builds up one lot in the manner of its district.
class LotBuilder {
public:
    LotBuilder(const Works& works, const StreetGrid::Lot& lot)
        : works_(works),
          district_(Named(works.plan.districts, lot.name, "district")),
          name_(lot.name),
          site_(Site(works.island).At(Raised(lot.kerb.Center(), kKerbHeight))),
          size_(Grown(lot.kerb, -works.grid.Source().pavementWidth).Size()),
          random_(works.RandomAt(lot.kerb.Center())) {}

    void Build() {
        switch (district_.layout) {
            case Layout::Place: return works_.pieces.Place(name_, site_, random_);
            case Layout::Towers: return BuildTowers();
            case Layout::Rows: return BuildRows();
            case Layout::Houses: return BuildHouses();
        }
    }

private:
    /// The middle of one of a rectangle's sides, with its front outwards. Side 0 is the south, 1 the west.
    static Site SideOf(const Site& middle, Vec2 size, int side) {
        // The turn comes first, so that -z points out of the chosen side. With a size of 40 by 30,
        // sides 0 and 2 lie 15 from the middle, and sides 1 and 3 lie 20 from it.
        return middle.At(kZero, 90.0f * side).At({0, 0, -size[1 - side % 2] / 2});
    }

    const Facade& FacadeNamed(const std::string& name) const { return Named(works_.plan.facades, name, "facade"); }

    void PlaceOneOf(const std::vector<std::string>& pieces, const Site& site, const Json& arguments = {}) {
        if (!pieces.empty()) works_.pieces.Place(random_.Pick(pieces), site, random_, arguments);
    }

    /// Cuts a length into frontages, and visits the middle and the width of each.
    template <class Visit>
    void ForFrontages(float length, Visit visit) {
        // Draws widths until at most half the lowest frontage is left, then scales them all to
        // fit. For 50 m and a lowest frontage of 10, draws of 14, 18 and 15 stop at 47 and grow by
        // 50 / 47. A length too short for any draw gets no visit, so the sum of 0 never divides.
        std::vector<float> widths;
        float sum = 0;
        while (sum < length - district_.frontage.low / 2) sum += widths.emplace_back(district_.frontage.Draw(random_));
        float start = -length / 2;
        for (float width : widths) {
            width *= length / sum;
            visit(start + width / 2, width);
            start += width;
        }
    }

    void Sprinkle(const std::vector<std::string>& pieces, const Site& site, Vec2 area, float spacing) {
        // Whole squares only: 20 by 10 m at a spacing of 7 gives 2 by 1, which then stretch to 10
        // by 10 each. An area of 20 by 5 gets none.
        const glm::ivec2 squares = area / spacing;
        for (int square = 0; square < squares.x * squares.y; ++square) {
            if (!random_.Chance(kClutterChance)) continue;
            const Vec2 middle = (Vec2(square % squares.x, square / squares.x) + 0.5f) / Vec2(squares) - 0.5f;
            const Vec2 place = middle * area + random_.InCircle() * (spacing / 8);
            PlaceOneOf(pieces, site.At(Raised(place), 90.0f * random_.Between(0, 4)));
        }
    }

    Mass DrawMass(Vec2 size) {
        return {.size = size,
                .facade = FacadeNamed(random_.Pick(district_.facades)),
                .wall = random_.Pick(district_.walls),
                .trim = random_.Pick(district_.trims),
                .roof = random_.Pick(district_.roofs)};
    }

    /// Returns the site on top of it.
    static Site Stack(const Site& site, Mass mass, float storeys) {
        // The mass is a copy, so the caller's keeps its own height. Storeys are made whole before
        // they become metres: 2.4 storeys of 3 m give 6 m.
        mass.height = Round(storeys) * mass.facade.storey;
        BuildMass(site, mass);
        return site.At(kUp * mass.height);
    }

    Site StackGroundFloor(const Site& site, Mass mass) {
        // Only this copy changes; the caller keeps its facade, wall and roof for the storeys
        // above. The roof goes because those storeys stand on it.
        mass.facade = FacadeNamed(district_.groundFacade);
        mass.wall = Lerp(mass.wall, mass.trim, 0.5f);
        mass.roof.reset();
        return Stack(site, mass, 1);
    }

    void AddFronts(const Site& wall, float length) {
        const int count = std::max(1, RoundToInt(length / kShopWidth));
        const float width = length / count;
        for (int shop = 0; shop < count; ++shop) {
            PlaceOneOf(district_.fronts, wall.At(kRight * (width * (shop + 0.5f) - length / 2)),
                       Json::Members{{"width", width}});
        }
    }

    void BuildTowers() {
        const Vec2 frontages{district_.frontage.Draw(random_), district_.frontage.Draw(random_)};
        const glm::ivec2 plots = glm::max(glm::round(size_ / frontages), 1.0f);
        // One alley is added because n plots have only n - 1 alleys between them: 96 m for 2 plots
        // gives a pitch of 50 and towers of 46, and 46 + 4 + 46 = 96.
        const Vec2 pitch = (size_ + kAlleyWidth) / Vec2(plots);
        for (int plot = 0; plot < plots.x * plots.y; ++plot) {
            const glm::ivec2 place(plot % plots.x, plot / plots.x);
            const Site site = site_.At(Raised((Vec2(place) - Vec2(plots - 1) / 2.0f) * pitch));
            const Vec2 size = pitch - kAlleyWidth;
            BuildTower(site, size);
            // In the order of SideOf's sides: south, west, north, east. Walls on an inner alley
            // get no fronts.
            const std::array onStreet{place.y == 0, place.x == 0, place.y == plots.y - 1, place.x == plots.x - 1};
            for (int side = 0; side < 4; ++side) {
                if (onStreet[side]) AddFronts(SideOf(site, size, side), size[side % 2]);
            }
        }
    }

    void BuildTower(Site site, Vec2 size) {
        Mass mass = DrawMass(size);
        site = StackGroundFloor(site, mass);
        site = Stack(site, mass, kPodiumStoreys.Draw(random_));
        if (random_.Chance(kRoundChance)) mass.sides = kRoundTowerSides;
        if (random_.Chance(kCutCornersChance)) mass.corner = mass.facade.bay;
        float storeys = district_.storeys.Draw(random_);
        // Each tier but the last takes a share of what is left: with shares of 0.5, 20 storeys in
        // three tiers become 10, 5 and 5. A tier has at least one storey even when none are left,
        // so a low tower can outgrow its drawn number.
        for (int tiers = random_.Between(2, kMostTiers + 1); tiers > 0; --tiers) {
            const Vec2 setback{kTowerSetback.Draw(random_), kTowerSetback.Draw(random_)};
            // Stops a setback at 13 m, but takes off at least 2 m in total so that every tier
            // steps in: with a setback of 3, 17 m becomes 13 instead of 11, and 12 m becomes 10.
            mass.size = glm::max(mass.size - 2.0f * setback, glm::min(mass.size - 2.0f, kSlimmestTower));
            const float tier = std::max(1.0f, tiers > 1 ? storeys * kTierShare.Draw(random_) : storeys);
            site = Stack(site, mass, tier);
            storeys -= tier;
        }
        const float span =
            std::min(mass.size.x, mass.size.y) * (mass.sides > 0 || mass.corner > 0 ? kSquareInCircle : 1);
        PlaceOneOf(district_.crowns, site, Json::Members{{"width", span}});
    }

    void BuildRows() {
        for (int side = 0; side < 4; ++side) {
            const Site street = SideOf(site_, size_, side);
            // The south and north rows hold the corners. The others leave an alley into the yard.
            const bool hasCorners = side % 2 == 0;
            // With a depth of 80 m, 48 m are left. The shift of 2 puts them from -22 to 26,
            // between corner rows that end at -26 and 26, so the alley opens at one end. A lot too
            // shallow for this gets a negative length and no houses on these sides.
            const float length = hasCorners ? size_.x : size_.y - 2 * kRowDepth - kAlleyWidth;
            const float shift = hasCorners ? 0 : kAlleyWidth / 2;
            ForFrontages(length, [&](float middle, float width) {
                const Site site = street.At({middle + shift, 0, kRowDepth / 2});
                const Vec2 size(width, kRowDepth);
                BuildRowHouse(site, size);
                AddFronts(SideOf(site, size, 0), width);
                // The end house of a 60 m row, 12 m wide with its middle at 24, gives 36 > 30; a
                // neighbour of the same width gives only 24.
                const bool atCorner = hasCorners && std::abs(middle) + width > length / 2;
                if (atCorner) AddFronts(SideOf(site, size, middle < 0 ? 1 : 3), kRowDepth);
            });
        }
        Sprinkle(district_.yard, site_, size_ - 2 * kRowDepth, kYardSpacing);
    }

    void BuildRowHouse(const Site& site, Vec2 size) {
        Mass mass = DrawMass(size);
        const Site upstairs = StackGroundFloor(site, mass);
        // Made whole here, so that the pieces on the front are told the same number that Stack
        // builds.
        const float storeys = std::max(1.0f, Round(district_.storeys.Draw(random_)));
        const float bays = std::max(1.0f, BayCount(mass.facade, size.x));
        PlaceOneOf(district_.upperFronts, SideOf(upstairs, size, 0),
                   Json::Members{
                       {"bays", bays}, {"bay", size.x / bays}, {"storeys", storeys}, {"storey", mass.facade.storey}});
        if (!random_.Chance(district_.gables))
            return Sprinkle(district_.clutter, Stack(upstairs, mass, storeys), size, kClutterSpacing);
        mass.roof.reset();
        const Site attic = Stack(upstairs, mass, storeys).At(kUp * kLedgeAbove);
        const Vec3 gable = Raised(size, kGableHeight.Draw(random_));
        BuildGable(attic, gable, mass.wall, random_.Pick(district_.tiles));
    }

    void BuildHouses() {
        for (const int side : {0, 2}) {
            const Site street = SideOf(site_, size_, side);
            ForFrontages(size_.x, [&](float middle, float width) {
                PlaceOneOf(district_.fronts, street.At(kRight * middle), Json::Members{{"width", width}});
            });
        }
        // Never shallower than one spacing, so that the depth holds at least one row of squares:
        // 60 m less two gardens of 26 leaves 8, which becomes 13.
        Sprinkle(district_.yard, site_, {size_.x, std::max(size_.y - 2 * kGardenDepth, kYardSpacing)}, kYardSpacing);
    }

    const Works& works_;
    const District& district_;
    std::string name_;
    Site site_;
    Vec2 size_;
    RandomStream random_;
};

}  // namespace

void BuildLot(const Works& works, const StreetGrid::Lot& lot) { LotBuilder(works, lot).Build(); }

}  // namespace packer::city
