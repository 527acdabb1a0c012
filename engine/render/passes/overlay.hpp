#pragma once

#include "engine/render/gpu/device.hpp"
#include "engine/render/gpu/surface.hpp"

namespace engine::passes {

/// Collects flat triangles and draws them over a surface.
class Overlay final : public ScreenBatches {
public:
    void Add(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
             const ScreenStyle& style) override;
    /// Adds a rectangle of this size that shows a whole texture.
    void AddPicture(Vec2 size, const ScreenStyle& style);
    /// Sends what was added to the device, which `Flush` then draws. Adding more before `Flush` is not allowed.
    void Send();
    /// Draws what was added, and forgets it. Unless `blended`, it replaces what was there. `worldToClip` takes the
    /// place of the surface's pixels.
    void Flush(gpu::Device& device, const gpu::Surface& surface, bool blended, const Mat4* worldToClip = nullptr);

private:
    struct Batch {
        ScreenStyle style;
        int firstIndex = 0;
        int indexCount = 0;
    };

    std::vector<WorldVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    gpu::MeshStore mesh_;
    Material plain_;
    bool sent_ = false;
};

}  // namespace engine::passes
