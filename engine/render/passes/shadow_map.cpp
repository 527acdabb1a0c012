#include "engine/render/passes/shadow_map.hpp"

#include <GLES3/gl3.h>

#include "engine/render/gpu/surface.hpp"
#include "engine/render/quality.hpp"

namespace engine::passes {

namespace {

/// Casters are pushed away from the sun by this many pixels' worth of their slope, and this many steps of depth.
constexpr float kSlopeBias = 1.0f;
constexpr float kDepthBias = 1.0f;

}  // namespace

void ShadowMap::Update(gpu::Device& device, const ShadowRegion& region, const DrawList& list) {
    DrawCasters(device, region.worldToClip, [&] { list.DrawCasters(device); });
}

void ShadowMap::DrawCasters(gpu::Device& device, const Mat4& worldToClip, const std::function<void()>& draw) {
    if (const int size = RenderQuality::Current().ShadowSize; size != size_) Resize(size);
    gpu::Surface{framebuffer_, gpu::WholeArea(size_, size_)}.Clear({});
    device.SetView({.worldToClip = worldToClip});
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kDepthBias);
    draw();
    glDisable(GL_POLYGON_OFFSET_FILL);
    // So that the rasterizer fills the map while the rest of the frame is sent.
    device.HandOver();
}

void ShadowMap::Resize(int size) {
    size_ = size;
    // The map has a texture unit to itself, where it stays bound.
    glActiveTexture(GL_TEXTURE0 + gpu::kShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

}  // namespace engine::passes
