/*
 * Gathers flat triangles as world vertices and draws them over a surface in the order they came.
 * Add appends to shared arrays and cuts them into batches by style; Send uploads them at most
 * once, and Flush sends them if need be, draws batch by batch and empties the arrays for the next
 * picture.
 */
#include "engine/render/passes/overlay.hpp"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine::passes {

using namespace gpu;

void Overlay::Add(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
                  const ScreenStyle& style) {
    if (indices.empty()) return;
    // Only neighbours share a batch: styles A, A, B, A give three batches, which keeps later
    // triangles on top of earlier ones. The start is read before the indices grow.
    if (batches_.empty() || batches_.back().style != style) batches_.push_back({style, Count(indices_)});
    batches_.back().indexCount += Count(indices);
    // Grown once and then written in place: the interface adds thousands of corners a frame.
    const std::size_t firstIndex = indices_.size();
    const std::size_t firstVertex = vertices_.size();
    indices_.resize(firstIndex + indices.size());
    vertices_.resize(firstVertex + vertices.size());
    std::uint32_t* index = indices_.data() + firstIndex;
    // Indices arrive counted from their own first corner: after one rectangle of four corners, a
    // second one's 0, 1, 2 become 4, 5, 6.
    for (const std::uint32_t own : indices) *index++ = static_cast<std::uint32_t>(firstVertex) + own;
    WorldVertex* corner = vertices_.data() + firstVertex;
    for (const ScreenVertex& vertex : vertices) *corner++ = {Vec3(vertex.position, 0), vertex.uv, vertex.color};
}

void Overlay::AddPicture(Vec2 size, const ScreenStyle& style) {
    std::vector<ScreenVertex> corners;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) corners.push_back({uv * size, uv});
    Add(corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3}, style);
}

void Overlay::Send() {
    if (batches_.empty() || sent_) return;
    mesh_.Stream(vertices_, indices_);
    sent_ = true;
}

void Overlay::Flush(Device& device, const Surface& surface, bool blended, const Mat4* worldToClip) {
    if (batches_.empty()) return;
    surface.Use();
    device.SetView(
        {.worldToClip = worldToClip ? *worldToClip : glm::ortho(0.0f, surface.area.width, 0.0f, surface.area.height),
         .eye{kZero, Time::UnscaledNow()}});
    Send();
    mesh_.Bind();
    for (const Batch& batch : batches_) {
        DrawState state = StateFor(batch.style.material ? *batch.style.material : plain_, batch.style.texture);
        if (blended) state.features |= Feature::kBlended;
        // Depth plays no part, so whatever was added later covers what came before.
        state.depth = DepthUse::None;
        state.faces = Faces::Both;
        device.SetState(state);
        surface.Confine(batch.style.scissor.value_or(surface.area));
        device.Draw(batch.firstIndex, batch.indexCount);
    }
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    sent_ = false;
}

}  // namespace engine::passes
