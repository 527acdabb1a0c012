#pragma once

#include "engine/engine.hpp"
#include "engine/render/image.hpp"

namespace engine {

namespace gpu {
class TextureStore;
}

/// How a texture is read. A texture of the pack takes this from "path.sampling.json" where there is one.
struct Sampling {
    static void Describe(Type<Sampling>& type);

    /// Tiles; otherwise the edge is stretched.
    bool Repeat = true;
    /// Blends neighbouring pixels.
    bool Smooth = true;
    /// Keeps smaller copies, so that it does not shimmer from afar.
    bool Mipmaps = true;
};

/// A picture to draw with. The coordinates (0, 0) are its bottom left corner and (1, 1) its top right.
///
/// The asset "a/b" is the file "a/b.png", or else "a/b.target.json", `{"Width": 256, "Height": 256}`, which is a blank
/// one for a camera to draw into.
class Texture final : public Asset {
public:
    static void Describe(Type<Texture>& type);
    static constexpr Sampling kPlain{.Repeat = false, .Mipmaps = false};

    explicit Texture(Image image, Sampling sampling = kPlain);
    /// Decodes the file only to hand it to the device, and keeps no pixels of it until it is written.
    explicit Texture(PictureFile file, Sampling sampling = kPlain);
    /// A clear one, to be written or to be a camera's target.
    Texture(int width, int height, Sampling sampling = kPlain);
    ~Texture() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {Width(), Height()}; }
    const engine::Sampling& Sampled() const { return sampling_; }

    /// Puts `patch` with its bottom left corner this many pixels from the texture's. Throws when it does not fit.
    void Write(int left, int bottom, const Image& patch);
    /// The size may change.
    void Replace(Image image);

    /// The copy on the graphics device, brought up to date. For the renderer.
    gpu::TextureStore& OnDevice() const;

private:
    /// What was written, or nothing while the pixels are the file's.
    Image image_;
    std::optional<PictureFile> file_;
    int width_ = 0;
    int height_ = 0;
    Sampling sampling_;
    mutable std::unique_ptr<gpu::TextureStore> store_;
    /// The rows that the device has not seen.
    mutable int firstStaleRow_ = 0;
    mutable int endStaleRow_ = 0;
};

}  // namespace engine
