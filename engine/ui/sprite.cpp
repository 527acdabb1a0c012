/*
 * Turns a path into a picture that comes from the icon font or from a PNG in the pack. Loading
 * settles which of the two it is and its size in canvas units; the pixels are made later, resized
 * on request or as one texture that the sprite keeps.
 */
#include "engine/ui/sprite.hpp"

#include <stb_image_resize.h>

#include "engine/ui/text/fonts.hpp"

namespace engine {
namespace {

constexpr std::string_view kIconFolder = "icons/";
/// The side of an icon in canvas units, and in pixels when it is a texture of its own.
constexpr float kIconUnits = 100;
constexpr int kIconTexturePixels = 128;

}  // namespace

DESCRIBE(Sprite) { type.LoadedBy<&Sprite::Load>(); }

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto sprite = std::make_unique<Sprite>();
    // A PNG in the icon folder wins over the font's icon of the same name.
    if (path.starts_with(kIconFolder) && !Pack::Has(path + ".png")) {
        sprite->icon_ = Fonts::IconNamed(path.substr(kIconFolder.size()));
        sprite->size_ = Vec2(kIconUnits);
        return sprite;
    }
    sprite->file_.emplace(Pack::Read(path + ".png"));
    sprite->size_ = Vec2(sprite->file_->Width(), sprite->file_->Height());
    // Without measures, one pixel counts as one canvas unit and there is no rim.
    if (Pack::Has(path + ".measures")) {
        const Json measures = Pack::ReadJson(path + ".measures");
        sprite->size_ = ValueReader().Read<Vec2>(measures.At("size"));
        sprite->rim_ = measures.At("rim").AsFloat();
    }
    return sprite;
}

Image Sprite::Rasterize(int width, int height) const {
    // An icon comes back square, by the longer side: asked for 20 by 30, it is 30 by 30.
    if (icon_) return Fonts::Icon(icon_, std::max(width, height));
    constexpr int kChannels = 4;
    constexpr int kAlphaChannel = 3;
    if (pixels_.Width() == 0 && file_) pixels_ = file_->Decode();
    Image image(width, height);
    // Naming the alpha channel weighs colours by it, so the hidden colours of transparent pixels
    // do not bleed into the edges.
    stbir_resize_uint8_generic(&pixels_.Data()->r, pixels_.Width(), pixels_.Height(), 0, &image.Data()->r, width,
                               height, 0, kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_MITCHELL,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return image;
}

Ref<Texture> Sprite::WholeTexture() {
    if (!texture_) {
        constexpr Sampling kSampling{.Repeat = false};
        texture_ = icon_ ? std::make_unique<Texture>(Fonts::Icon(icon_, kIconTexturePixels), kSampling)
                         : std::make_unique<Texture>(*file_, kSampling);
    }
    return texture_.get();
}

}  // namespace engine
