/*
 * Draws text as a card whose texture is typeset here and kept until `Text` or `Outline` changes.
 * `Typeset` lays the text out at a fixed pixel size and stamps its letters into an image; `Paint`
 * scales that to metres, so a new `Size` needs no new picture.
 */
#include "engine/effects/world_text.hpp"

#include "engine/effects/quads.hpp"
#include "engine/ui/text/text_layout.hpp"

namespace engine {
namespace {

constexpr FontStyle kFont{.pixels = 48, .bold = true};
constexpr int kOutlinePixels = 4;
constexpr int kMarginPixels = 2 * kOutlinePixels;

/// Lays a glyph over the picture, with its pen this many pixels from the top left corner.
void Stamp(Image& picture, const Glyph& glyph, Vec2 pen, Color ink) {
    // `corner.y` counts up from the baseline while rows count down, hence the minus.
    const int left = RoundToInt(pen.x + glyph.corner.x);
    const int top = RoundToInt(pen.y - glyph.corner.y);
    // Clips to both images: a glyph with `top` at -3 starts with its row 3, which lands on row 0.
    for (int row = std::max(0, -top); row < std::min(glyph.image.Height(), picture.Height() - top); ++row) {
        for (int x = std::max(0, -left); x < std::min(glyph.image.Width(), picture.Width() - left); ++x) {
            Pixel& pixel = picture.At(left + x, top + row);
            pixel = Lerp(pixel.ToColor(), ink, glyph.image.At(x, row).ToColor().a);
        }
    }
}

void StampLines(Image& picture, const TextLayout& layout, int outlinePixels, Color ink) {
    float baseline = kMarginPixels + layout.Baseline();
    for (const TextLayout::Line& line : layout.lines) {
        const float left = (static_cast<float>(picture.Width()) - line.width) / 2;
        for (const TextLayout::Letter& letter : line.letters) {
            Stamp(picture, Fonts::Letter(letter.code, kFont, outlinePixels), {left + letter.x, baseline}, ink);
        }
        baseline += layout.LineHeight();
    }
}

Image Typeset(const std::string& text, Color outline) {
    const TextLayout layout = TextLayout::Wrap(CodePoints(text), kFont, kInfinity);
    const Vec2 size = layout.Size() + Vec2(2 * kMarginPixels);
    const bool outlined = outline.a > 0;
    // Clear pixels have the colour of the letters' edge, so that blending leaves no fringe.
    Image picture(CeilToInt(size.x), CeilToInt(size.y), (outlined ? outline : kWhite).WithAlpha(0));
    // The rims of all letters go down before the first white letter, so that none covers a
    // neighbour's face.
    if (outlined) StampLines(picture, layout, kOutlinePixels, outline);
    StampLines(picture, layout, 0, kWhite);
    return picture;
}

}  // namespace

DESCRIBE(WorldText) { FIELDS(Text, Size, Outline, FaceCamera); }

void WorldText::Paint(WorldBatches& batches) const {
    if (Text.empty()) return;
    // The first paint gets in here too, since the stored text starts empty and `Text` is not.
    if (Text != pictureText_ || Outline != pictureOutline_) {
        picture_ = std::make_unique<Texture>(Typeset(Text, Outline), Sampling{.Repeat = false});
        pictureText_ = Text;
        pictureOutline_ = Outline;
    }
    // Metres per pixel: a `Size` of 0.3 gives 0.00625, so a picture 160 pixels wide covers 1
    // metre.
    const Vec2 size = picture_->Size() * (Size / kFont.pixels);
    PaintCard(batches, *this, picture_.get(), {-size.x / 2, -size.y / 2, size.x, size.y}, FaceCamera);
}

}  // namespace engine
