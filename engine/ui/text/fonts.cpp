/*
 * Measures and draws characters with FreeType, from the pack's two fonts or from font bytes handed
 * in. A face holds one loaded character at a time: loading fills its slot, bold and italic reshape
 * that outline in place, and rasterizing copies it into an image. Nothing else may be loaded from
 * the same face between these steps.
 */
#include "engine/ui/text/fonts.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine::Fonts {
namespace {

/// FreeType's lengths are 64ths of a pixel, and its factors 65536ths.
constexpr int kSubpixels = 64;
constexpr FT_Fixed kUnitFactor = 0x10000;
/// How much thicker bold strokes are, as shares of the em. Chinese strokes lie too close together for as much.
constexpr float kBoldLatin = 0.06f;
constexpr float kBoldChinese = 0.025f;
constexpr float kItalicSlant = 0.18f;
// White even where it is transparent, so that writing the alpha alone draws a white letter.
constexpr Pixel kBlank{255, 255, 255, 0};

void Check(FT_Error error, std::string_view what) {
    if (error) throw Error("{}: font error {}", what, error);
}

/// One open font file of the pack.
class Face {
public:
    explicit Face(const std::string& path) : Face(path, Pack::Read(path)) {}
    Face(const std::string& path, std::string bytes) : bytes_(std::move(bytes)) {
        FT_Library library = nullptr;
        Check(FT_Init_FreeType(&library), path);
        // Owned at once, so that a failure to open the face still frees the library.
        library_.reset(library);
        Check(
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()), std::ssize(bytes_), 0, &face_),
            path);
    }

    /// As a share of the em.
    float Advance(char32_t code) const {
        // Unscaled lengths are in font units and free of hinting: 600 in an em of 1000 gives 0.6.
        FT_Fixed advance = 0;
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, code), FT_LOAD_NO_SCALE, &advance);
        return static_cast<float>(advance) / face_->units_per_EM;
    }
    // The descender is negative below the baseline: 800 and -200 give 0.8.
    float Ascent() const { return static_cast<float>(face_->ascender) / (face_->ascender - face_->descender); }

    /// The outline stays valid until the next one is loaded.
    FT_Outline& Load(char32_t code, int pixels, FT_Int32 hinting) {
        Check(FT_Set_Pixel_Sizes(face_, 0, std::max(pixels, 1)), "text size");
        Check(FT_Load_Char(face_, code, FT_LOAD_NO_BITMAP | hinting), "character");
        return face_->glyph->outline;
    }

    /// The loaded outline, inside a transparent frame of one pixel.
    Glyph Rasterize(int outlinePixels) const {
        FT_Glyph glyph = nullptr;
        Check(FT_Get_Glyph(face_->glyph, &glyph), "character");
        if (outlinePixels > 0) Grow(glyph, outlinePixels);
        // Converting frees the outline glyph and puts a bitmap in its place, but on failure leaves
        // it as it was. The owner therefore takes whichever is there afterwards, before the check
        // can throw.
        const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
        const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(glyph, FT_Done_Glyph);
        Check(error, "character");

        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        const int width = static_cast<int>(drawn.bitmap.width);
        const int height = static_cast<int>(drawn.bitmap.rows);
        Image image(width + 2, height + 2, kBlank);
        // Each byte is the coverage of one pixel. Rows lie `pitch` bytes apart, which can be more
        // than the width.
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < width; ++x)
                image.At(x + 1, row + 1).a = drawn.bitmap.buffer[row * drawn.bitmap.pitch + x];
        }
        // The frame moves the corner out by a pixel: a bitmap at 3, 12 gives a corner at 2, 13.
        return {std::move(image), Vec2(drawn.left - 1, drawn.top + 1)};
    }

private:
    // Replaces the glyph by its outer border, drawn with a round pen whose radius is in 64ths: 2
    // pixels are 128. Without a stroker the character stays as it is.
    void Grow(FT_Glyph& glyph, int pixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library_.get(), &stroker)) return;
        FT_Stroker_Set(stroker, FT_Fixed{pixels} * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    // FreeType reads these bytes in place, so they must outlive the face. Being declared before
    // the library, they are destroyed after it.
    std::string bytes_;
    /// Owns the face as well.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;
};

/// The icon font with its table of names.
struct IconFont {
    Face face{"fonts/icons.font"};
    Json codes = Pack::ReadJson("fonts/icons.names");
};

PerRun<Face> textFont{"fonts/text.font"};
PerRun<IconFont> iconFont;

// In pixels: at a size of 50, bold adds 3 to a Latin letter and 1.25 to a Chinese one. The advance
// and the drawn strokes both use it, so bold letters keep their gaps.
float ExtraWeight(char32_t code, FontStyle style) {
    return style.bold ? (IsChinese(code) ? kBoldChinese : kBoldLatin) * style.pixels : 0;
}

Image DrawIcon(Face& face, char32_t code, int pixels) {
    face.Load(code, pixels, FT_LOAD_NO_HINTING);
    const Glyph glyph = face.Rasterize(0);
    const int left = RoundToInt(glyph.corner.x);
    // With an ascent of 0.8, 100 pixels put the baseline 80 down, and a corner 70 above it falls
    // on row 10. The loops cut off whatever sticks out of the square.
    const int top = RoundToInt(face.Ascent() * pixels - glyph.corner.y);
    Image image(pixels, pixels, kBlank);
    for (int row = std::max(top, 0); row < std::min(top + glyph.image.Height(), pixels); ++row) {
        for (int x = std::max(left, 0); x < std::min(left + glyph.image.Width(), pixels); ++x) {
            image.At(x, row) = glyph.image.At(x - left, row - top);
        }
    }
    return image;
}

}  // namespace

// Takes in everything from there up, so kana, Hangul and full-width punctuation count too.
bool IsChinese(char32_t code) { return code >= U'\u2E80'; }

float Advance(char32_t code, FontStyle style) {
    return textFont->Advance(code) * style.pixels + ExtraWeight(code, style);
}

Glyph Letter(char32_t code, FontStyle style, int outlinePixels) {
    FT_Outline& outline = textFont->Load(code, style.pixels, FT_LOAD_TARGET_LIGHT);
    const FT_Pos weight = RoundToInt(ExtraWeight(code, style) * kSubpixels);
    if (weight > 0) FT_Outline_EmboldenXY(&outline, weight, weight * 2 / 3);
    if (style.italic) {
        // Moves each point right by 0.18 of its height, so the baseline stays put and a point 50
        // pixels up shifts by 9.
        const FT_Matrix slant{kUnitFactor, static_cast<FT_Fixed>(kItalicSlant * kUnitFactor), 0, kUnitFactor};
        FT_Outline_Transform(&outline, &slant);
    }
    return textFont->Rasterize(outlinePixels);
}

char32_t IconNamed(std::string_view name) {
    const Json* code = iconFont->codes.Find(name);
    if (!code) throw Error("there is no icon \"{}\"", name);
    return static_cast<char32_t>(code->AsInteger());
}

Image Icon(char32_t code, int pixels) { return DrawIcon(iconFont->face, code, pixels); }

Image Icon(std::string fontFile, char32_t code, int pixels) {
    // The name serves only for error messages, and the face is closed when the call ends.
    Face face("icon font", std::move(fontFile));
    return DrawIcon(face, code, pixels);
}

}  // namespace engine::Fonts
