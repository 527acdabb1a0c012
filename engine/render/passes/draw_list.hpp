#pragma once

#include "engine/render/mesh_view.hpp"
#include "engine/render/passes/view.hpp"

namespace engine::passes {

/// A run of triangles in one state: instances of a part of a mesh, a part of a skinned mesh, or painted triangles.
struct Draw {
    gpu::DrawState state;
    gpu::MeshStore* mesh = nullptr;
    /// Whether its indices are among those that the list gathered for this picture, rather than the mesh's own.
    bool streamed = false;
    int firstIndex = 0;
    int indexCount = 0;
    /// Its instances or, if it is skinned, its joints, among the list's placements.
    int firstPlacement = 0;
    int placementCount = 0;
    int order = 0;
    float remoteness = 0;
};

/// Gathers, sorts and batches what one view shows. It is kept between pictures for the sake of its memory.
class DrawList final : WorldBatches {
public:
    /// A software rasterizer starts on a picture only when it is handed over. Handing over parts of the solid pass
    /// lets it shade them while the rest is still being sent, at the cost of a little work for each part.
    static constexpr int kHandOverTriangles = 4000;

    void Gather(const View& view);

    /// Whether anything that is shown reads the shadow map.
    bool NeedsShadows() const { return needsShadows_; }
    void DrawCasters(gpu::Device& device) const { Issue(device, casters_); }
    /// From near to far, so that what is hidden is never shaded, and handed to the rasterizer in parts.
    void DrawSolid(gpu::Device& device) const { Issue(device, solid_, kHandOverTriangles); }
    void DrawBlended(gpu::Device& device) const { Issue(device, blended_); }

private:
    const Camera& Viewer() const override { return view_->camera; }
    bool Wants(int layer, const Bounds& bounds) const override;
    void Add(std::span<const WorldVertex> vertices, std::span<const std::uint32_t> indices,
             const WorldStyle& style) override;

    void AddDrawer(const MeshDrawer& drawer, const Mesh& mesh, const Bounds& bounds, bool shown, bool casts);
    /// Those of the part's clusters that are seen or cast shadows into view, and face the viewer or the sun.
    void AddClusters(const MeshDrawer& drawer, Draw draw, std::span<const gpu::MeshSquare> squares,
                     const Material& material, bool shown, bool casts);
    /// A draw of all of the drawer's mesh, placed but without a look.
    Draw Place(const MeshDrawer& drawer, const Mesh& mesh);
    void AddCaster(Draw draw, const Material& material);
    /// `shaded`: whether it could be in the shadows.
    void AddShown(Draw draw, const Material& material, const Bounds& bounds, bool shaded);
    void JoinInstances(std::vector<Draw>& draws);
    void SortBlended();
    /// Draws the indices gathered from meshes whose vertices lie together at once where they follow in one state.
    void JoinStreamed();
    bool Joins(const Draw& draw, const Draw& next) const;
    /// `handOver`: how many triangles the rasterizer is given at a time, or 0 for all at the end of the picture.
    void Issue(gpu::Device& device, const std::vector<Draw>& draws, int handOver = 0) const;

    struct SeenCluster {
        float remoteness = 0;
        bool shaded = false;
        const gpu::MeshCluster* cluster = nullptr;
        Bounds bounds;
    };

    /// A drawer that is shown or may cast a shadow, with what was found out about it.
    struct Candidate {
        const MeshDrawer* drawer = nullptr;
        const Mesh* mesh = nullptr;
        Bounds bounds;
        bool far = false;
        bool shown = false;
        /// Whether it casts shadows and is within the shadow map's reach.
        bool mayCast = false;
    };

    const View* view_ = nullptr;
    std::vector<Candidate> candidates_;
    /// Where casters' shadows could be seen, while the view has shadows.
    std::optional<ShadowFall> fall_;
    std::vector<Draw> casters_;
    std::vector<Draw> solid_;
    std::vector<Draw> blended_;
    bool needsShadows_ = false;
    std::vector<gpu::Placement> placements_;
    std::vector<Mat4> joints_;
    std::vector<WorldVertex> paintedVertices_;
    std::vector<std::uint32_t> paintedIndices_;
    std::vector<std::uint32_t> streamedIndices_;
    std::vector<std::uint32_t> laidIndices_;
    std::vector<SeenCluster> seen_;
    gpu::InstanceBuffer instances_;
    gpu::IndexStream streamed_;
    gpu::MeshStore painted_;
    Material plainSolid_;
    Material plainPaint_;
};

}  // namespace engine::passes
