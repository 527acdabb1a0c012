/*
 * Builds the solid that an entry describes. ReadSolid finds the entry's kind in kSolids and runs
 * the matching method of SolidReader, which reads the measures and makes painted geometry. Bend
 * then narrows, leans and turns it, and LayTexture comes last because a fitted texture needs the
 * resulting bounds. Lathe, stack and loft share LoftRows, which makes a ring out of each row and
 * joins the rings.
 */
#include "tools/packer/model_recipes/solids.hpp"

#include "tools/packer/models/shapes.hpp"

using namespace engine;

namespace packer {
namespace {

using namespace Shapes;

constexpr int kRoundSides = 10;
constexpr int kTubeSides = 6;

/// A row of a loft, stack or lathe: its figures, and the colour from there on.
struct Section {
    // Lets the last figures of a row be left out.
    float Or(std::size_t index, float fallback) const { return index < figures.size() ? figures[index] : fallback; }

    std::vector<float> figures;
    Color color;
};

/// Reads the one solid of an entry. `key` names its kind and holds its main measures.
class SolidReader {
public:
    // A plain solid loses its bevels and cut corners, but keeps its sides and outline.
    SolidReader(Entry& entry, std::string_view key, Color color, bool plain)
        : entry_(entry), key_(key), color_(color), plain_(plain) {}

    Geometry ReadBox() { return Painted(Box(Measures<Vec3>(), Bevel())); }
    Geometry ReadWedge() { return Painted(Wedge(Measures<Vec3>())); }
    Geometry ReadCylinder() { return Painted(Cylinder(Measures<Vec2>().x, Measures<Vec2>().y, Sides(), Bevel())); }
    Geometry ReadCapsule() { return Painted(Capsule(Measures<Vec2>().x, Measures<Vec2>().y, Sides())); }
    // The three measures scale a sphere of size 1 along each axis, so they may differ and give an
    // ellipsoid.
    Geometry ReadSphere() { return Painted(Sphere(1, Sides()).Scale(Measures<Vec3>())); }
    Geometry ReadExtrusion() { return Painted(Extrusion(Figure(), entry_.Get<float>("depth"), Bevel())); }
    // The turn lays the figure's x along z, so the outline is drawn as seen from the side and the
    // width runs along x.
    Geometry ReadSide() { return Painted(Extrusion(Figure(), entry_.Get<float>("width"), Bevel()).Turn({0, -90, 0})); }
    // Goes up from 0, so the solid stands on its base instead of being centred.
    Geometry ReadPlan() { return Painted(Prism(Figure(), 0, entry_.Get<float>("height"), Bevel())); }
    Geometry ReadPolygon() { return Geometry().AddPolygon(Measures<std::vector<Vec3>>(), color_); }
    Geometry ReadPlate() {
        // The first element tells the two forms apart: [2, 1] is a size, while [[0, 0], [1, 0],
        // [0, 1]] is an outline.
        return FacingForward(entry_.Value(key_).AsArray().at(0).IsArray() ? Figure() : Rounded(Measures<Vec2>()));
    }

    Geometry ReadCone() {
        const Vec3 measures = Measures<Vec3>();
        return Painted(Cone(measures[0], measures[1], measures[2], Sides()));
    }

    Geometry ReadTorus() {
        return Painted(Torus(Measures<Vec2>().x, Measures<Vec2>().y, Sides(), entry_.Get("tubeSides", kTubeSides)));
    }

    Geometry ReadTube() {
        const Vec2 radii = entry_.Get<Vec2>("radius");
        return Painted(Tube(Measures<std::vector<Vec3>>(), radii[0], radii[1], entry_.Get("sides", kTubeSides)));
    }

    // Rows of [radius, y].
    Geometry ReadLathe() {
        return LoftRows(2, 2,
                        [&](const Section& row) { return LevelRing(Circle(row.figures[0], Sides()), row.figures[1]); });
    }

    /// Rows of [y, width, depth, z, x].
    Geometry ReadStack() {
        // z and x count as 0 when left out, so [1, 2, 3] is a cross-section 2 wide and 3 deep at
        // height 1.
        return LoftRows(3, 5, [&](const Section& row) {
            Outline outline = Rounded({row.figures[1], row.figures[2]});
            for (Vec2& point : outline) point += Vec2(row.Or(4, 0), row.Or(3, 0));
            return LevelRing(outline, row.figures[0]);
        });
    }

    /// Rows of [z, width, bottom, top, width at the top].
    Geometry ReadLoft() {
        return LoftRows(4, 5, [&](const Section& row) {
            const float width = row.figures[1], bottom = row.figures[2], top = row.figures[3];
            Outline outline = Rounded({width, top - bottom});
            for (Vec2& point : outline) {
                // The outline is centred on 0, so it is first moved to lie between bottom and top;
                // the next step needs the final height.
                point.y += (bottom + top) / 2;
                // Widens or narrows from bottom to top. With a width of 2 and 1 at the top, a
                // point halfway up is scaled by 0.75. A row without a fifth figure keeps its
                // width, and a width of 0 is skipped because it would be divided by.
                if (width > 0) point.x *= Lerp(1, row.Or(4, width) / width, Fraction(bottom, top, point.y));
            }
            return UprightRing(outline, row.figures[0]);
        });
    }

    Geometry ReadRings() {
        std::vector<Ring> rings;
        for (const auto& points : Measures<std::vector<std::vector<Vec3>>>()) rings.push_back({points, color_});
        return Loft(rings, ReadEnds());
    }

private:
    template <class T>
    T Measures() {
        return entry_.Get<T>(key_);
    }
    int Sides() { return entry_.Get("sides", kRoundSides); }
    float Bevel() { return Unless(plain_, entry_.Get("bevel", 0.0f)); }
    Ends ReadEnds() { return entry_.Get("open", false) ? Ends::Open : Ends::Closed; }
    Geometry Painted(Geometry solid) const { return solid.Paint(color_); }

    Geometry FacingForward(const Outline& outline) const {
        Geometry plate = Geometry().AddPolygon(UprightRing(outline, 0).points, color_);
        // The normal follows from the direction in which the outline runs, so flipping lets an
        // outline be given either way round. An outline that yields no vertices has no normal to
        // look at.
        return !plate.vertices.empty() && plate.vertices.front().normal.z < 0 ? plate.Flip() : plate;
    }

    /// The entry's outline; a symmetric one is given as one half.
    Outline Figure() {
        Outline outline = Measures<Outline>();
        if (!entry_.Get("symmetric", false)) return outline;
        // Walks a reversed copy, because the outline grows meanwhile. Points on the axis are not
        // doubled: (0, 0), (1, 0), (1, 2), (0, 2) gains (-1, 2) and (-1, 0), which closes the
        // shape in order.
        for (const Vec2& point : Outline(outline.rbegin(), outline.rend())) {
            if (point.x != 0) outline.emplace_back(-point.x, point.y);
        }
        return outline;
    }

    /// A cross-section of this size: a rectangle with cut corners, an ellipse, or the entry's own profile.
    Outline Rounded(Vec2 size) {
        if (!entry_.Has("sides") && !entry_.Has("profile"))
            return Rectangle(size, Unless(plain_, entry_.Get("corner", 0.0f)));
        // A profile takes precedence over a number of sides. The circle has a radius of 0.5, so it
        // is 1 across and multiplying by the size gives the full measures; a profile is scaled in
        // the same way.
        Outline outline = entry_.Has("profile") ? entry_.Get<Outline>("profile") : Circle(0.5f, Sides());
        for (Vec2& point : outline) point *= size;
        return outline;
    }

    Geometry LoftRows(std::size_t fewest, std::size_t most, const std::function<Ring(const Section&)>& ringOf) {
        const Json rows = entry_.Value(key_);
        std::vector<Ring> rings;
        // Lives outside the loop so that a colour lasts until another row names a new one; rows
        // before the first named colour have the entry's own.
        Section section{.color = color_};
        for (const Json& row : rows.AsArray()) {
            section.figures.clear();
            // Numbers are figures in their order, null is passed over, and anything else is read
            // as a colour, wherever in the row it stands.
            for (const Json& cell : row.AsArray()) {
                if (cell.IsNumber()) {
                    section.figures.push_back(cell.AsFloat());
                } else if (!cell.IsNull()) {
                    section.color = entry_.ReadColor(cell);
                }
            }
            // Checked before ringOf runs, because that reads the first figures without a check of
            // its own. Colours do not count, and the number of rings so far is the index of this
            // row.
            if (section.figures.size() < fewest || section.figures.size() > most) {
                throw Error("{}[{}]: expected {} to {} numbers", key_, rings.size(), fewest, most);
            }
            rings.push_back({ringOf(section).points, section.color});
        }
        return Loft(rings, ReadEnds());
    }

    /// The measure, or none for a plain solid. The key is read either way, so that it counts as known.
    static float Unless(bool plain, float measure) { return plain ? 0 : measure; }

    Entry& entry_;
    std::string_view key_;
    Color color_;
    bool plain_;
};

// The order matters for an entry with keys of two kinds: the one listed first is built.
constexpr std::pair<std::string_view, Geometry (SolidReader::*)()> kSolids[] = {
    {"box", &SolidReader::ReadBox},           {"wedge", &SolidReader::ReadWedge},
    {"cylinder", &SolidReader::ReadCylinder}, {"cone", &SolidReader::ReadCone},
    {"sphere", &SolidReader::ReadSphere},     {"capsule", &SolidReader::ReadCapsule},
    {"torus", &SolidReader::ReadTorus},       {"tube", &SolidReader::ReadTube},
    {"extrude", &SolidReader::ReadExtrusion}, {"side", &SolidReader::ReadSide},
    {"plan", &SolidReader::ReadPlan},         {"plate", &SolidReader::ReadPlate},
    {"polygon", &SolidReader::ReadPolygon},   {"lathe", &SolidReader::ReadLathe},
    {"stack", &SolidReader::ReadStack},       {"loft", &SolidReader::ReadLoft},
    {"rings", &SolidReader::ReadRings},
};

/// Scales and shifts the solid's cross-sections more and more towards one end of an axis.
void Narrow(Geometry& solid, int axis, Vec3 scaleAtEnd, Vec3 shiftAtEnd) {
    if (scaleAtEnd == kOne && shiftAtEnd == kZero) return;
    // Measured before any point moves, so that all points are weighed against the same ends.
    const Bounds bounds = solid.Bounds();
    solid.Deform([&](Vec3 point) {
        const float along = Fraction(bounds.min[axis], bounds.max[axis], point[axis]);
        // With y from 0 to 2 and a scale of 0.5 at the end, a point at y = 1 has its x multiplied
        // by 0.75 and gets half the shift. Scaling is towards the origin, not the solid's own
        // centre.
        return point * Lerp(kOne, scaleAtEnd, along) + shiftAtEnd * along;
    });
}

void Bend(Geometry& solid, Entry& entry) {
    const Vec2 taper = entry.Get("taper", Vec2(1)), lean = entry.Get("lean", Vec2());
    // Both pairs are [x, z], and the height stays as it is. The narrowing along z after it works
    // on [x, y] and starts from the tapered shape.
    Narrow(solid, 1, {taper.x, 1, taper.y}, {lean.x, 0, lean.y});
    Narrow(solid, 2, Vec3(entry.Get("nose", Vec2(1)), 1), Vec3(entry.Get("noseShift", Vec2()), 0));

    // Turning comes after narrowing, so a taper follows the solid's own length whichever way it is
    // laid.
    const auto axis = entry.Get<std::string>("axis", "y");
    if (axis == "x") {
        solid.Turn({0, 0, -90});
    } else if (axis == "z") {
        solid.Turn({90, 0, 0});
    } else if (axis != "y") {
        throw Error("axis: expected \"x\", \"y\" or \"z\"");
    }
}

void LayTexture(Geometry& solid, Entry& entry) {
    constexpr float kThinnestMetres = 1e-3f;
    if (entry.Value("tile") == Json("fit")) {
        const Bounds bounds = solid.Bounds();
        // A flat plate has no depth, and the lower limit keeps a size of 0 out of the mapping.
        solid.MapTexture(glm::max(bounds.Size(), kThinnestMetres), bounds.Center());
    } else if (entry.Has("tile")) {
        solid.MapTexture(entry.Get<Vec3>("tile"));
    }
}

}  // namespace

// Having no solid is no error: an entry may just use a part or hold other shapes.
std::optional<Geometry> ReadSolid(Entry& entry, Color color, bool plain) {
    for (const auto& [key, read] : kSolids) {
        if (!entry.Has(key)) continue;
        Geometry solid = (SolidReader(entry, key, color, plain).*read)();
        Bend(solid, entry);
        LayTexture(solid, entry);
        return solid;
    }
    return std::nullopt;
}

}  // namespace packer
