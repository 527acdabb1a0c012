#include "engine/render/gpu/texture_store.hpp"

#include <GLES3/gl3.h>

#include <array>

namespace engine::gpu {

namespace {

/// The next smaller level of a picture: each pixel the mean of the two by two it stands for, the last row or column
/// of an odd side counted twice.
Image Halved(const Image& level) {
    Image half(std::max(1, level.Width() / 2), std::max(1, level.Height() / 2));
    const int right = level.Width() - 1;
    const int top = level.Height() - 1;
    for (int row = 0; row < half.Height(); ++row) {
        const int below = std::min(2 * row, top);
        const int above = std::min(2 * row + 1, top);
        for (int x = 0; x < half.Width(); ++x) {
            const int left = std::min(2 * x, right);
            const int next = std::min(2 * x + 1, right);
            const std::array four{level.At(left, below), level.At(next, below), level.At(left, above),
                                  level.At(next, above)};
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>(
                    (four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel + 2) / 4);
            };
            half.At(x, row) = Pixel(mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a));
        }
    }
    return half;
}

}  // namespace

TextureStore::TextureStore(int width, int height, Sampling sampling)
    : width_(width), height_(height), mipmaps_(sampling.Mipmaps) {
    Bind();
    const int levels = mipmaps_ ? std::bit_width<unsigned>(std::max(width, height)) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    const GLint wrap = sampling.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = sampling.Smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Blending between two levels would double the cost in a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

void TextureStore::Upload(const Image& image, int firstRow, int endRow) {
    Image rows(width_, endRow - firstRow);
    std::copy_n(&image.At(0, firstRow), rows.Width() * rows.Height(), rows.Data());
    rows.FlipRows();
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height_ - endRow, width_, rows.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.Data());
    if (mipmaps_) {
        Image whole = image;
        whole.FlipRows();
        UploadSmallerLevels(whole);
    }
}

void TextureStore::Upload(Image whole) {
    if (whole.Width() != width_ || whole.Height() != height_) {
        throw Error("a picture of {}x{} cannot fill a texture of {}x{}", whole.Width(), whole.Height(), width_,
                    height_);
    }
    whole.FlipRows();
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, whole.Data());
    if (mipmaps_) UploadSmallerLevels(whole);
}

void TextureStore::UploadSmallerLevels(const Image& whole) const {
    // Made here rather than by the driver, whose own way to make them is code that the software rasterizer generates
    // for each kind of picture the first time, at a cost of tens of milliseconds.
    Image level = Halved(whole);
    for (int index = 1;; ++index) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.Width(), level.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        level.Data());
        if (level.Width() == 1 && level.Height() == 1) break;
        level = Halved(level);
    }
}

void TextureStore::Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

const Surface& TextureStore::AsSurface() {
    if (!framebuffer_) framebuffer_.emplace(width_, height_, texture_);
    return framebuffer_->Whole();
}

}  // namespace engine::gpu
