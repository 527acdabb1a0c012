#pragma once

#include "engine/render/gpu/handle.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/painters.hpp"

namespace engine::gpu {

/// The first three rows of a matrix that places an instance or moves a joint.
struct Placement {
    Placement(const Mat4& matrix) : rows(glm::transpose(matrix)) {}

    glm::mat3x4 rows;
};

/// The placements of all the instances of a picture.
class InstanceBuffer {
public:
    void Upload(std::span<const Placement> placements);
    /// Has the mesh that is bound take its instances from here on.
    void StartAt(int first) const;

private:
    Handle buffer_{Resource::Buffer};
};

/// Triangles of a part that lie close together, so that they can be left out together.
struct MeshCluster {
    int firstIndex = 0;
    int indexCount = 0;
    Bounds bounds;
};

/// Vertices and triangles in the device's memory. A large mesh has the triangles of each part laid out by where they
/// lie, in clusters, so that what is out of sight need not pass through the vertex shader.
class MeshStore {
public:
    explicit MeshStore(const MeshData& data);
    /// An empty one for `Stream`.
    MeshStore();

    /// Replaces its triangles with a painter's.
    void Stream(std::span<const WorldVertex> vertices, std::span<const std::uint32_t> indices);
    void Bind() const;
    /// The most joints that move one vertex.
    int Influences() const { return influences_; }
    /// The part's clusters in the order of their indices, or none if it is drawn whole.
    std::span<const MeshCluster> Clusters(int part) const {
        return part < Count(clusters_) ? std::span(clusters_[part]) : std::span<const MeshCluster>();
    }

private:
    void UploadWeights(const std::vector<JointWeights>& weights);

    Handle vertexArray_{Resource::VertexArray};
    Handle vertices_{Resource::Buffer};
    Handle weights_{Resource::Buffer};
    Handle indices_{Resource::Buffer};
    int influences_ = 0;
    std::vector<std::vector<MeshCluster>> clusters_;
};

}  // namespace engine::gpu
