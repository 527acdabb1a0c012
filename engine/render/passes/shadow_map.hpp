#pragma once

#include "engine/render/passes/draw_list.hpp"

namespace engine::passes {

/// The depth of the world as the sun sees it.
class ShadowMap {
public:
    /// Draws the list's casters, and leaves the map for shaders to read.
    void Update(gpu::Device& device, const ShadowRegion& region, const DrawList& list);
    /// Has `draw` draw casters into the map as seen through `worldToClip`, in the map's state.
    void DrawCasters(gpu::Device& device, const Mat4& worldToClip, const std::function<void()>& draw);

private:
    void Resize(int size);

    gpu::Handle texture_{gpu::Resource::Texture};
    gpu::Handle framebuffer_{gpu::Resource::Framebuffer};
    int size_ = 0;
};

}  // namespace engine::passes
