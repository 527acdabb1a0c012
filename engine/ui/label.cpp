/*
 * Sets a label's text into lines and paints its letters from the atlas. Measuring and painting
 * both go through SetIn, which keeps the last layout until the room, the density or a field
 * changes. Layouts are in screen pixels, whereas areas and extents are in canvas units, so the
 * density converts between them. PaintGlyphs reads the stored layout, so Paint must have called
 * SetIn before it.
 */
#include "engine/ui/label.hpp"

#include "engine/ui/drawing/atlas.hpp"

namespace engine {
namespace {

/// A text shrinks to no less than this share of its size.
constexpr float kSmallestShare = 0.5f;

// All sizes here are in pixels. A layout 60 high with a line height of 30 and letters of 24 needs
// 60 - (30 - 24) = 54. A cut word never fits, however large the room.
bool Fits(const TextLayout& layout, Vec2 room) {
    // The space above the first line and below the last holds no ink.
    const float inkHeight = layout.Size().y - (layout.LineHeight() - layout.style.pixels);
    return !layout.cutWord && layout.Size().x <= room.x && inkHeight <= room.y;
}

}  // namespace

Vec2 AlignmentShares(Align align) {
    // The values of Align run row by row, three to a row: BottomLeft is 6, which gives row 2 and
    // column 0, so the shares are (0, 1).
    const auto [row, column] = std::div(static_cast<int>(align), 3);
    return Vec2(column, row) / 2.0f;
}

DESCRIBE(Label) {
    type.Field("text", &Label::text_).Field("size", &Label::size_).Field("align", &Label::align_);
    type.Field("fit", &Label::fit_).Field("wrap", &Label::wrap_);
    type.Field("bold", &Label::bold_).Field("italic", &Label::italic_);
    type.Field("outline", &Label::outline_).Field("outlineColor", &Label::outlineColor_);
    type.Field("shadow", &Label::shadow_).Field("shadowColor", &Label::shadowColor_);
    PROPERTIES(Text, TextSize);
    GETTERS(RunsOut);
}

void Label::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    OnFieldsChanged();
}

void Label::SetTextSize(float size) {
    if (size == size_) return;
    size_ = size;
    OnFieldsChanged();
}

void Label::OnFieldsChanged() {
    // SetIn compares only room and density, so without this a changed text or style would keep its
    // old lines.
    layout_.reset();
    Repaint();
}

Vec2 Label::Extent() {
    // Inactive ones are included so that a hidden label is measured at the density of its canvas.
    const Ref<Canvas> canvas = FindInParents<Canvas>(Inactive::Include);
    const float density = canvas ? canvas->PixelsPerUnit() : 1;
    return SetIn(Area().Size(), density).Size() / density;
}

bool Label::RunsOut() {
    const Ref<Canvas> canvas = FindInParents<Canvas>(Inactive::Include);
    const float density = canvas ? canvas->PixelsPerUnit() : 1;
    // Half a pixel either way is rounding.
    const Vec2 room = Area().Size() * density + Vec2(0.5f, 0.5f);
    return !text_.empty() && !Fits(SetIn(Area().Size(), density), room);
}

void Label::Arrange() {
    if (fit_ != TextFit::Height && fit_ != TextFit::Width) return;
    const int axis = fit_ == TextFit::Width ? 0 : 1;
    // The length set here does not feed back into its own measure: Width is measured without
    // wrapping, and Height depends only on the width.
    if (const Ref<Box> box = Find<Box>()) box->SetLength(axis, Extent()[axis]);
}

const TextLayout& Label::SetIn(Vec2 room, float density) {
    if (layout_ && room == layoutRoom_ && density == layoutDensity_) return *layout_;
    layoutRoom_ = room;
    layoutDensity_ = density;

    const std::u32string codes = CodePoints(text_);
    const float maxWidth = wrap_ && fit_ != TextFit::Width ? room.x * density : kInfinity;
    FontStyle style{std::max(RoundToInt(size_ * density), 1), bold_, italic_};
    // A size of 22 at density 1.5 gives 33 pixels, which may shrink to 17. For the other fits the
    // limit is the starting size, so the loop runs once.
    const int smallest = fit_ == TextFit::Shrink ? CeilToInt(style.pixels * kSmallestShare) : style.pixels;
    // Each pass wraps again one pixel smaller. The last layout tried stays even if it does not
    // fit, which is what RunsOut then detects.
    do {
        layout_ = TextLayout::Wrap(codes, style, maxWidth);
    } while (!Fits(*layout_, room * density) && --style.pixels >= smallest);
    return *layout_;
}

void Label::Paint(Painter& painter) {
    if (text_.empty()) return;
    const Rect area = painter.Area();
    const float density = painter.Density();
    // Negative for a text that is too tall; the alignment then shares out the overflow, half above
    // and half below when centred.
    const float spareHeight = area.height - SetIn(area.Size(), density).Size().y / density;
    const Vec2 topLeft(area.x, area.Max().y - spareHeight * AlignmentShares(align_).y);
    const int outlinePixels = outline_ > 0 ? std::max(RoundToInt(outline_ * density), 1) : 0;

    // Shadow, outline and letters go in this order so that each lies over the one before.
    if (shadow_ > 0) {
        const float drop = std::max(Round(shadow_ * density), 1.0f) / density;
        PaintGlyphs(painter, topLeft - Vec2(0, drop), outlinePixels, shadowColor_ * kWhite.WithAlpha(Tint().a));
    }
    if (outlinePixels > 0) PaintGlyphs(painter, topLeft, outlinePixels, outlineColor_ * kWhite.WithAlpha(Tint().a));
    PaintGlyphs(painter, topLeft, 0, Tint());
}

void Label::PaintGlyphs(Painter& painter, Vec2 topLeft, int outlinePixels, Color color) const {
    const float density = painter.Density();
    const Vec2 origin = painter.Snapped(topLeft);
    float baseline = -layout_->Baseline();
    for (const TextLayout::Line& line : layout_->lines) {
        // Whole pixels, as with the letter offsets below, so that glyphs are not blurred across
        // two pixels.
        const float indent = Round((painter.Area().width * density - line.width) * AlignmentShares(align_).x);
        for (const auto [code, x] : line.letters) {
            // The layout's style is used, because shrinking may have made it smaller than the
            // label's size.
            const Atlas::Entry glyph = Atlas::Letter(code, layout_->style, outlinePixels);
            const Vec2 low = origin + (Vec2(indent + Round(x), baseline) + glyph.area.Min()) / density;
            painter.Quad({low.x, low.y, glyph.area.width / density, glyph.area.height / density}, glyph.uv, color);
        }
        baseline -= layout_->LineHeight();
    }
}

}  // namespace engine
