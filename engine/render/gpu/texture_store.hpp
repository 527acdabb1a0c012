#pragma once

#include "engine/render/gpu/surface.hpp"
#include "engine/render/texture.hpp"

namespace engine::gpu {

/// A texture in the device's memory.
class TextureStore {
public:
    TextureStore(int width, int height, Sampling sampling);

    /// Takes these rows from an image of its own size.
    void Upload(const Image& image, int firstRow, int endRow);
    /// Takes all of a picture of its own size, which it turns upside down on the way.
    void Upload(Image whole);
    /// Makes it the picture that shaders read.
    void Bind() const;
    const Surface& AsSurface();

private:
    /// Fills every level below the first from the picture in it, bound and the right way up for the device.
    void UploadSmallerLevels(const Image& whole) const;

    Handle texture_{Resource::Texture};
    int width_;
    int height_;
    bool mipmaps_;
    std::optional<Framebuffer> framebuffer_;
};

}  // namespace engine::gpu
