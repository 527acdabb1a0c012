/*
 * Collects what the builders make, in world space, and supplies the outlines and faces they make
 * it from. A `Site` carries a position, a yaw and a scale; its methods apply them and pass the
 * result to the `Island`, which sorts triangles into sectors by an anchor or, for the ground, one
 * by one. Geometry is a plain list in which three vertices in a row form a triangle, and the loops
 * here rely on that.
 */
#include "tools/packer/city/island.hpp"

using namespace engine;

namespace packer::city {
namespace {

/// What lies within this many metres of its site shares that site's sector, so that the near and far versions of one
/// thing are swapped together.
constexpr float kSiteReach = 12;

// Takes a copy, since the far version overwrites texture coordinates that the near one needs. What
// is seen `Always` goes into both.
void AddTo(Island::Sector& sector, Geometry geometry, Seen seen, Finish finish) {
    if (finish == Finish::Slabs || finish == Finish::Soil) geometry.MapTexture(kOne);
    if (seen != Seen::Far) sector.near[finish].Add(geometry);
    if (seen == Seen::Near) return;
    // A far version is drawn with one material. That of the windows leaves a facade's bottom left corner bare.
    if (finish != Finish::Windows) {
        for (Vertex& vertex : geometry.vertices) vertex.uv = {0, 1};
    }
    sector.far.Add(geometry);
}

}  // namespace

Island::Cell Island::CellAt(Vec3 position) const {
    // With a limit of 500 and sectors of 64, `half` is 8 and the indices run from 0 to 15: x = 0
    // falls in 8 and x = -500 in 0. Anything further out joins the sectors at the edge.
    const int half = CeilToInt(plan.limit / plan.sectorSize);
    const auto index = [&](float metres) {
        return Clamp(FloorToInt(metres / plan.sectorSize) + half, 0, 2 * half - 1);
    };
    return {index(position.x), index(position.z)};
}

Island::Cell Island::GroundCellAt(Vec3 position) const {
    const auto [column, row] = CellAt(position);
    // Indices are never negative, so halving puts columns 8 and 9 together in 4.
    return {column / 2, row / 2};
}

std::map<Island::Cell, Geometry> Island::ByGroundCell(const Geometry& geometry) const {
    std::map<Cell, Geometry> cells;
    for (auto first = geometry.vertices.begin(); first != geometry.vertices.end(); first += 3) {
        const Geometry triangle{{first, first + 3}};
        // A triangle is never cut. It goes whole to the square that holds its middle and may reach
        // over the border.
        cells[GroundCellAt(triangle.Bounds().Center())].Add(triangle);
    }
    return cells;
}

void Island::Draw(const Geometry& geometry, Vec3 anchor, Seen seen, Finish finish) {
    AddTo(sectors[CellAt(anchor)], geometry, seen, finish);
}

void Island::DrawGround(const Geometry& geometry, Seen seen, Finish finish) {
    for (auto first = geometry.vertices.begin(); first != geometry.vertices.end(); first += 3) {
        const Geometry triangle{{first, first + 3}};
        AddTo(ground[GroundCellAt(triangle.Bounds().Center())], triangle, seen, finish);
    }
}

Site Site::At(Vec3 offset, float yaw, float scale) const {
    Site inner = *this;
    // The offset is in this site's axes and scale: 3 metres within a site of scale 2 lands 6
    // metres away.
    inner.position_ = Matrix() * Vec4(offset, 1);
    inner.yaw_ = Wrap(yaw_ + yaw, 360);
    inner.scale_ *= scale;
    return inner;
}

Mat4 Site::Matrix() const { return Compose(position_, AboutAxis(kUp, yaw_), Vec3(scale_)); }

void Site::Draw(Geometry geometry, Seen seen, Finish finish) const {
    // Without triangles there is no middle to go by, and looking up a sector would create an empty
    // one.
    if (geometry.vertices.empty()) return;
    // `Transform` changes the geometry itself, so what is drawn below is already in world space.
    const Vec3 center = geometry.Transform(Matrix()).Bounds().Center();
    island_->Draw(geometry, Length(Flat(center - position_)) < kSiteReach ? position_ : center, seen, finish);
}

void Site::DrawGround(Geometry geometry, Seen seen, Finish finish) const {
    island_->DrawGround(geometry.Transform(Matrix()), seen, finish);
}

void Site::Collide(const Bounds& box, Solid solid) const {
    // The box keeps its yaw instead of being widened to the world's axes, so it fits turned
    // buildings closely.
    island_->boxes.push_back({{At(box.Center()).position_, box.Size() * scale_, yaw_}, solid});
}

void Site::Collide(Geometry geometry, Solid solid) const { island_->surfaces[solid].Add(geometry.Transform(Matrix())); }

// The position and yaw are recorded, but not the site's scale.
void Site::Prop(const std::string& templatePath) const { island_->props.push_back({templatePath, position_, yaw_}); }

void Site::Marker(const std::string& path) const { island_->markers.push_back({path, position_, yaw_}); }

void Site::Pit(Vec2 size) const {
    // A pit lies along the world's axes. One of 10 by 10 metres turned by 45 degrees takes up
    // about 14.1 by 14.1.
    const Bounds pit = Bounds::Around(kZero, Raised(size)).Transformed(Matrix());
    island_->pits.push_back(RectBetween(PlanOf(pit.min), PlanOf(pit.max)));
}

Geometry Patch(const Shapes::Outline& plan, float height, Color color) {
    Geometry face;
    face.AddPolygon(Shapes::LevelRing(plan, height).points, color);
    // Makes the face look up whichever way round the outline runs.
    if (!face.vertices.empty() && face.vertices.front().normal.y < 0) face.Flip();
    return face;
}

Geometry Patch(const Rect& plan, float height, Color color) { return Patch(RoundedOutline(plan), height, color); }

Geometry Band(const Shapes::Outline& from, float fromHeight, const Shapes::Outline& to, float toHeight, Color color) {
    Geometry band;
    for (std::size_t i = 0; i < from.size(); ++i) {
        // The last point joins the first, which closes the band. `to` needs at least as many
        // points as `from`.
        const std::size_t next = (i + 1) % from.size();
        band.AddPolygon({Raised(from[i], fromHeight), Raised(to[i], toHeight), Raised(to[next], toHeight),
                         Raised(from[next], fromHeight)},
                        color);
    }
    return band;
}

Shapes::Outline RoundedOutline(const Rect& rect, float radius, int steps) {
    Shapes::Outline outline;
    const std::array<Vec2, 4> quadrants{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 pivot = rect.Center() + quadrants[corner] * (rect.Size() / 2.0f - radius);
        for (int step = 0; step <= steps; ++step) {
            // The first corner turns from -90 to 0 degrees, the next from 0 to 90, and so on. With
            // no steps, the divisor of 1 avoids dividing 0 by 0 and each corner gives one point.
            const float angle = Radians(90 * (corner - 1 + static_cast<float>(step) / std::max(steps, 1)));
            outline.push_back(pivot + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return outline;
}

std::vector<Rect> Without(const Rect& whole, const std::vector<Rect>& holes) {
    std::vector<Rect> left{whole};
    for (const Rect& hole : holes) {
        // Takes the list out and refills it, so that the next hole is cut from the pieces this one
        // left.
        for (const Rect& rect : std::exchange(left, {})) {
            const Vec2 low = glm::max(rect.Min(), hole.Min());
            const Vec2 high = glm::min(rect.Max(), hole.Max());
            if (low.x >= high.x || low.y >= high.y) {
                left.push_back(rect);
                continue;
            }
            // Full strips left and right of the hole, then what lies below and above it. A hole
            // from 4 to 6 in a square of 10 leaves 40 + 40 + 8 + 8 = 96 square metres, with no
            // overlap.
            for (const Rect& part :
                 {RectBetween(rect.Min(), {low.x, rect.Max().y}), RectBetween({high.x, rect.y}, rect.Max()),
                  RectBetween({low.x, rect.y}, {high.x, low.y}),
                  RectBetween({low.x, high.y}, {high.x, rect.Max().y})}) {
                // Where the hole reaches the rectangle's edge, the part on that side is empty.
                if (part.width > 0 && part.height > 0) left.push_back(part);
            }
        }
    }
    return left;
}

// Clamping keeps bright colours in range: 0.9 times 1.2 becomes 1. Alpha is left alone.
Color Shaded(Color color, float factor) {
    return {Clamp01(color.r * factor), Clamp01(color.g * factor), Clamp01(color.b * factor), color.a};
}

}  // namespace packer::city
