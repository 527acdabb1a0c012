#pragma once

#include "engine/engine.hpp"
#include "engine/render/texture.hpp"

namespace engine {

/// A small picture: "icons/NAME" from the icon font, or the pack's "PATH.png", as made from a sprite recipe.
class Sprite final : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    Sprite();
    ~Sprite() override;

    /// In canvas units.
    Vec2 Size() const { return size_; }
    /// The width of the rim that keeps its size when the sprite is stretched; 0 when it is not sliced.
    float Rim() const { return rim_; }
    bool IsIcon() const { return icon_ != 0; }
    /// Its picture at this size in pixels.
    Image Rasterize(int width, int height) const;
    /// Its picture as a texture of its own, for drawing in the world.
    Ref<Texture> WholeTexture();

private:
    static std::unique_ptr<Sprite> Load(const std::string& path);

    Vec2 size_;
    float rim_ = 0;
    char32_t icon_ = 0;
    std::optional<PictureFile> file_;
    /// Decoded when it is first drawn at some size.
    mutable Image pixels_;
    std::unique_ptr<Texture> texture_;
};

}  // namespace engine
