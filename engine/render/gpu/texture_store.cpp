#include "engine/render/gpu/texture_store.hpp"

#include <GLES3/gl3.h>

namespace engine::gpu {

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
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::Upload(Image whole) {
    if (whole.Width() != width_ || whole.Height() != height_) {
        throw Error("a picture of {}x{} cannot fill a texture of {}x{}", whole.Width(), whole.Height(), width_,
                    height_);
    }
    whole.FlipRows();
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, whole.Data());
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

const Surface& TextureStore::AsSurface() {
    if (!framebuffer_) framebuffer_.emplace(width_, height_, texture_);
    return framebuffer_->Whole();
}

}  // namespace engine::gpu
