#pragma once

#include "engine/core/math.hpp"
#include "engine/render/gpu/handle.hpp"
#include "engine/render/image.hpp"

namespace engine::gpu {

inline Rect WholeArea(int width, int height) { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }

/// A rectangle of pixels to draw into: all or part of the window, of a texture or of a `Framebuffer`.
struct Surface {
    Surface Part(Rect part) const { return {framebuffer, part}; }

    /// Sends all drawing here.
    void Use() const;
    /// Confines drawing to this part of it, until the next call or `Use`.
    void Confine(Rect part) const;
    /// Clears the depth, and the colours too if one is given.
    void Clear(std::optional<Color> color) const;
    /// The other must be of the same size.
    void CopyTo(const Surface& other) const;
    /// Its colours are multiplied by their alpha.
    Image Read() const;

    unsigned framebuffer = 0;
    Rect area;
};

/// Colour and depth in the device's memory.
class Framebuffer {
public:
    /// With several samples per pixel it can only be copied, to the same place in one with a single sample.
    Framebuffer(int width, int height, int samples);
    /// Its colours are those of a texture.
    Framebuffer(int width, int height, const Handle& texture);

    const Surface& Whole() const { return whole_; }

private:
    void Attach(const Handle& renderbuffer, unsigned attachment, unsigned format, int samples) const;

    Handle framebuffer_{Resource::Framebuffer};
    Handle color_{Resource::Renderbuffer};
    Handle depth_{Resource::Renderbuffer};
    Surface whole_;
};

}  // namespace engine::gpu
