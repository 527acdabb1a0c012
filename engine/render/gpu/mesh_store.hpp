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

/// Indices that are gathered anew for each picture.
class IndexStream {
public:
    void Upload(std::span<const std::uint32_t> indices);

private:
    friend class MeshStore;
    Handle buffer_{Resource::Buffer};
};

/// Triangles of a part that lie close together and face much the same way, so that they can be left out together.
struct MeshCluster {
    int firstIndex = 0;
    int indexCount = 0;
    Bounds bounds;
    /// The least and the most of each coordinate of its triangles' front directions, and of its vertices' normals.
    Bounds fronts;
    Bounds normals;
};

/// The clusters that lie in one square of a part, which together may be left out at once.
struct MeshSquare {
    Bounds bounds;
    std::span<const MeshCluster> clusters;
};

/// Vertices that several meshes keep in one buffer.
struct SharedVertices;

/// Vertices and triangles in the device's memory. A large mesh has the triangles of each part laid out by where they
/// lie and which way they face, in clusters, so that what is out of sight or turned away need not pass through the
/// vertex shader. Large rigid meshes keep their vertices together, so that triangles gathered from several of them
/// can be drawn at once.
class MeshStore {
public:
    explicit MeshStore(const MeshData& data);
    /// An empty one for `Stream`.
    MeshStore();

    /// Replaces its triangles with a painter's.
    void Stream(std::span<const WorldVertex> vertices, std::span<const std::uint32_t> indices);
    void Bind() const;
    /// Binds its vertices with the stream's indices instead of its own.
    void BindWith(const IndexStream& indices) const;
    /// Whether the stream's indices of both may be drawn at once.
    bool SharesVertices(const MeshStore& other) const { return shared_ && shared_ == other.shared_; }
    /// The most joints that move one vertex.
    int Influences() const { return influences_; }
    /// The squares of the part's clusters, or none if it is drawn whole.
    std::span<const MeshSquare> Squares(int part) const {
        return part < Count(squares_) ? std::span(squares_[part]) : std::span<const MeshSquare>();
    }
    /// The cluster's triangles, as laid out on the device.
    std::span<const std::uint32_t> Indices(const MeshCluster& cluster) const {
        return std::span(clusteredIndices_).subspan(cluster.firstIndex, cluster.indexCount);
    }

private:
    void UploadWeights(const std::vector<JointWeights>& weights);

    Handle vertexArray_{Resource::VertexArray};
    /// The same vertices without indices, for `BindWith`.
    Handle streamedArray_{Resource::VertexArray};
    Handle vertices_{Resource::Buffer};
    Handle weights_{Resource::Buffer};
    Handle indices_{Resource::Buffer};
    int influences_ = 0;
    /// By part. The squares refer to the clusters.
    std::vector<std::vector<MeshCluster>> clusters_;
    std::vector<std::vector<MeshSquare>> squares_;
    /// All the indices if any part has clusters, else none.
    std::vector<std::uint32_t> clusteredIndices_;
    std::shared_ptr<SharedVertices> shared_;
};

}  // namespace engine::gpu
