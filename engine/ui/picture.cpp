/*
 * Paints a texture, a sprite or a plain shape, in that order of preference, and trims the result
 * to the filled share. The painting methods add to the painter's mesh as if the picture were full.
 * CutToFill then cuts that mesh along a line or to a sector, so it has to come last and takes
 * shadows and borders with it.
 */
#include "engine/ui/picture.hpp"

#include "engine/ui/drawing/atlas.hpp"

namespace engine {
namespace {

/// Anything larger is drawn from a texture of its own, or enlarged if it is an icon.
constexpr float kLargestAtlasPixels = 400;
/// How far a shadow drops, as a share of its spread.
constexpr float kShadowDrop = 0.35f;

/// The largest rectangle of these proportions in the middle of `area`.
Rect Fitted(Vec2 proportions, Rect area) {
    // The smaller of the two scales wins: proportions of 2 by 1 in a square of 100 give min(50,
    // 100) = 50, so 100 by 50.
    const Vec2 size = proportions * std::min(area.width / proportions.x, area.height / proportions.y);
    const Vec2 low = area.Center() - size / 2.0f;
    return {low.x, low.y, size.x, size.y};
}

/// One of the nine parts into which a rim divides a rectangle.
Rect Slice(Rect whole, Vec2 rim, int column, int row) {
    // Four cuts on each axis bound three parts, so column and row run from 0 to 2. The same
    // function divides the area and its texture coordinates, which keeps the parts matched.
    const Vec2 cuts[] = {whole.Min(), whole.Min() + rim, whole.Max() - rim, whole.Max()};
    return {cuts[column].x, cuts[row].y, cuts[column + 1].x - cuts[column].x, cuts[row + 1].y - cuts[row].y};
}

/// Keeps a share of the full turn from the top; `sense` is 1 for clockwise and -1 for the other way.
void KeepSector(FlatMesh& mesh, Vec2 center, float share, float sense) {
    const float radians = share * 2 * kPi;
    // Points to the side that the hand has already swept. For a clockwise quarter it is (0, 1),
    // which keeps the upper part of the right half.
    const Vec2 behindHand(-sense * std::cos(radians), std::sin(radians));
    // One straight cut after another can only leave a convex sector, so more than half a turn is
    // built from two halves. The copy must be taken before the mesh is first cut. At a share of
    // 0.75 the right half stays whole and the left half keeps its lower part.
    FlatMesh secondHalf = share > 0.5f ? mesh : FlatMesh();
    mesh.KeepSide(center, {sense, 0});
    secondHalf.KeepSide(center, {-sense, 0});
    (share > 0.5f ? secondHalf : mesh).KeepSide(center, behindHand);
    mesh.Append(secondHalf);
}

}  // namespace

DESCRIBE(Picture) {
    type.Field("sprite", &Picture::sprite_).Field("texture", &Picture::texture_).Field("stretch", &Picture::stretch_);
    type.Field("fill", &Picture::fill_).Field("fillFrom", &Picture::fillFrom_);
    type.Field("radius", &Picture::radius_).Field("slant", &Picture::slant_).Field("shade", &Picture::shade_);
    type.Field("border", &Picture::border_).Field("borderColor", &Picture::borderColor_);
    type.Field("shadow", &Picture::shadow_).Field("shadowColor", &Picture::shadowColor_);
    PROPERTIES(Art, Fill);
}

void Picture::Paint(Painter& painter) {
    const Rect area = painter.Area();
    // An empty area must stop here, since the methods below divide by its size.
    if (fill_ <= 0 || area.width <= 0 || area.height <= 0) return;
    if (texture_) {
        PaintTexture(painter, texture_, area);
    } else if (sprite_) {
        PaintSprite(painter);
    } else {
        PaintShape(painter);
    }
    if (fill_ < 1) CutToFill(painter.Mesh(), area);
}

void Picture::PaintShape(Painter& painter) const {
    const RoundedRect shape{painter.Snapped(painter.Area()), radius_, slant_};
    if (shadow_ > 0) {
        // The shadow is painted before the shape so that it lies beneath; its corners grow rounder
        // with the spread.
        RoundedRect below{shape.area, radius_ + shadow_ / 2, slant_};
        below.area.y -= shadow_ * kShadowDrop;
        const Color color = shadowColor_ * kWhite.WithAlpha(Tint().a);
        // A solid shape hides most of its shadow.
        const bool solid = fill_ >= 1 && painter.Opaque(Tint()) && painter.Opaque(Tint() * shade_);
        painter.Fill(below, color, color, shadow_ * 2, solid ? &shape : nullptr);
    }
    // With a clear tint there is no fill, and the border alone is stroked further down.
    if (Tint().a > 0 && border_ > 0)
        return painter.FillWithBorder(shape, Tint(), Tint() * shade_, border_, borderColor_);
    if (Tint().a > 0) painter.Fill(shape, Tint(), Tint() * shade_);
    if (border_ > 0) painter.Stroke(shape, border_, borderColor_);
}

void Picture::PaintSprite(Painter& painter) const {
    const bool sliced = sprite_->Rim() > 0;
    const Rect area = painter.Snapped(sliced || stretch_ ? painter.Area() : Fitted(sprite_->Size(), painter.Area()));
    // A sliced sprite is rasterised at its own size, not the area's, because its parts are
    // stretched to the area afterwards. At least one pixel is asked for on each axis.
    Vec2 pixels = glm::max(glm::round((sliced ? sprite_->Size() : area.Size()) * painter.Density()), Vec2(1));
    // The cap lets a large icon pass the size test below, so it comes from the atlas and is
    // enlarged by its quad.
    if (sprite_->IsIcon()) pixels = glm::min(pixels, Vec2(kLargestAtlasPixels));

    Rect uv{0, 0, 1, 1};
    // The share of the picture that the atlas keeps: the rest is clear.
    Rect kept{0, 0, 1, 1};
    if (std::max(pixels.x, pixels.y) <= kLargestAtlasPixels) {
        const Atlas::Entry entry = Atlas::Picture(sprite_, ToInt(pixels.x), ToInt(pixels.y));
        uv = entry.uv;
        kept = entry.area;
    } else {
        // Here the coordinates keep their defaults, which span the whole texture.
        painter.Mesh().texture = sprite_->WholeTexture();
    }
    if (!sliced) {
        // The quad shrinks to the part that the atlas kept: in an area 200 wide from x = 10, a
        // part that starts at 0.1 and is 0.5 wide is drawn from x = 30, 100 wide.
        const Rect shown{area.x + area.width * kept.x, area.y + area.height * kept.y, area.width * kept.width,
                         area.height * kept.height};
        const Color shadowColor = shadowColor_ * kWhite.WithAlpha(Tint().a);
        if (shadow_ > 0) painter.Quad({shown.x, shown.y - shadow_, shown.width, shown.height}, uv, shadowColor);
        return painter.Quad(shown, uv, Tint());
    }
    // Held to half the area so that opposite rims do not overlap in a small picture. The rim in
    // the texture is not reduced, so the corners are squeezed rather than cropped.
    const Vec2 rim(std::min({sprite_->Rim(), area.width / 2, area.height / 2}));
    const Vec2 uvRim = uv.Size() * sprite_->Rim() / sprite_->Size();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.Quad(Slice(area, rim, column, row), Slice(uv, uvRim, column, row), Tint());
        }
    }
}

void Picture::PaintTexture(Painter& painter, Ref<Texture> texture, Rect area) const {
    painter.Fill({area, radius_, slant_}, Tint(), Tint() * shade_);
    painter.Mesh().texture = texture;
    // Replaces the coordinates that Fill gave with each vertex's place in the area, from 0 to 1,
    // so the rounded outline crops the texture without distorting it.
    for (ScreenVertex& vertex : painter.Mesh().vertices) vertex.uv = (vertex.position - area.Min()) / area.Size();
}

void Picture::CutToFill(FlatMesh& mesh, Rect area) const {
    const Vec2 shown = area.Size() * fill_;
    // The cut for Left and Right runs along (slant, 1), leaning with the slant: at 0.2 it moves 2
    // units sideways over 10 upwards.
    const Vec2 alongSlant(1, -slant_);
    switch (fillFrom_) {
        case FillFrom::Left: return mesh.KeepSide({area.x + shown.x, area.Center().y}, -alongSlant);
        case FillFrom::Right: return mesh.KeepSide({area.Max().x - shown.x, area.Center().y}, alongSlant);
        // Only the height of the point matters for a level cut: a fill of 0.25 in an area 80 high
        // keeps the lowest 20.
        case FillFrom::Bottom: return mesh.KeepSide(area.Min() + shown, {0, -1});
        case FillFrom::Top: return mesh.KeepSide(area.Max() - shown, {0, 1});
        case FillFrom::Clockwise: return KeepSector(mesh, area.Center(), fill_, 1);
        case FillFrom::Anticlockwise: return KeepSector(mesh, area.Center(), fill_, -1);
    }
}

}  // namespace engine
