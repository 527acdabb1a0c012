#include "engine/render/gpu/mesh_store.hpp"

#include <GLES3/gl3.h>

namespace engine::gpu {

namespace {

/// Clusters are squares of this many metres, laid out along a curve that keeps neighbours near in the index list, so
/// that what a view takes of them is mostly one run.
constexpr float kClusterMetres = 24;
/// Smaller parts are drawn whole.
constexpr int kLeastClusteredTriangles = 600;

/// Interleaves the bits of the square's column and row.
std::uint32_t CurvePlace(glm::uvec2 square) {
    std::uint32_t place = 0;
    for (int bit = 0; bit < 16; ++bit)
        place |= (square.x >> bit & 1) << (2 * bit) | (square.y >> bit & 1) << (2 * bit + 1);
    return place;
}

/// Lays a part's triangles out by square, in `indices`, and returns its clusters.
std::vector<MeshCluster> Cluster(const MeshData& data, const MeshPart& part, std::vector<std::uint32_t>& indices) {
    const int triangles = part.indexCount / 3;
    if (triangles < kLeastClusteredTriangles || !data.weights.empty()) return {};
    Bounds bounds;
    for (int index = part.firstIndex; index < part.firstIndex + part.indexCount; ++index) {
        bounds.Include(data.positions[data.indices[index]]);
    }
    const Vec3 size = bounds.Size();
    if (std::max(size.x, size.z) < 2 * kClusterMetres) return {};

    std::vector<std::pair<std::uint32_t, int>> places(triangles);
    for (int triangle = 0; triangle < triangles; ++triangle) {
        const std::uint32_t* corners = &data.indices[part.firstIndex + 3 * triangle];
        const Vec3 middle =
            (data.positions[corners[0]] + data.positions[corners[1]] + data.positions[corners[2]]) / 3.0f;
        const Vec3 square = glm::floor((middle - bounds.min) / kClusterMetres);
        places[triangle] = {CurvePlace(glm::uvec2(square.x, square.z)), triangle};
    }
    std::sort(places.begin(), places.end());

    std::vector<MeshCluster> clusters;
    for (int slot = 0; slot < triangles; ++slot) {
        const auto [place, triangle] = places[slot];
        const int first = part.firstIndex + 3 * slot;
        if (slot == 0 || place != places[slot - 1].first) clusters.push_back({.firstIndex = first});
        MeshCluster& cluster = clusters.back();
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t vertex = data.indices[part.firstIndex + 3 * triangle + corner];
            indices[first + corner] = vertex;
            cluster.bounds.Include(data.positions[vertex]);
        }
        cluster.indexCount += 3;
    }
    return clusters;
}

/// The locations of the vertex shader's inputs. A placement takes three.
enum Input : GLuint { kPosition, kNormal, kUv, kColor, kJoints, kWeights, kPlacement };

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;
};

template <class Element>
void Fill(GLenum target, const Handle& buffer, std::span<const Element> elements, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, elements.size_bytes(), elements.data(), usage);
}

template <class Vertex>
void Feed(GLuint input, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, count, type, input == kColor, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <class Vertex>
void FeedPositionUvAndColor() {
    Feed<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    Feed<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Feed<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace

void InstanceBuffer::Upload(std::span<const Placement> placements) {
    Fill(GL_ARRAY_BUFFER, buffer_, placements, GL_STREAM_DRAW);
}

void InstanceBuffer::StartAt(int first) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (GLuint row = 0; row < 3; ++row) {
        Feed<Placement>(kPlacement + row, 4, GL_FLOAT, first * sizeof(Placement) + row * sizeof(Vec4));
        glVertexAttribDivisor(kPlacement + row, 1);
    }
}

MeshStore::MeshStore(const MeshData& data) {
    std::vector<MeshVertex> vertices(data.positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        vertices[index] = {data.positions[index], data.normals[index], data.uvs.empty() ? Vec2() : data.uvs[index],
                           data.colors.empty() ? Pixel() : data.colors[index]};
    }
    std::vector<std::uint32_t> indices = data.indices;
    for (const MeshPart& part : data.parts) clusters_.push_back(Cluster(data, part, indices));
    Bind();
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
    Fill<MeshVertex>(GL_ARRAY_BUFFER, vertices_, vertices, GL_STATIC_DRAW);
    FeedPositionUvAndColor<MeshVertex>();
    Feed<MeshVertex>(kNormal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    if (!data.weights.empty()) UploadWeights(data.weights);
}

MeshStore::MeshStore() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    FeedPositionUvAndColor<WorldVertex>();
}

void MeshStore::UploadWeights(const std::vector<JointWeights>& weights) {
    for (const JointWeights& vertex : weights) {
        for (int slot = influences_; slot < Count(vertex.joints); ++slot) {
            if (vertex.weights[slot] > 0) influences_ = slot + 1;
        }
    }
    Fill<JointWeights>(GL_ARRAY_BUFFER, weights_, weights, GL_STATIC_DRAW);
    Feed<JointWeights>(kJoints, 4, GL_UNSIGNED_BYTE, offsetof(JointWeights, joints));
    Feed<JointWeights>(kWeights, 4, GL_FLOAT, offsetof(JointWeights, weights));
}

void MeshStore::Stream(std::span<const WorldVertex> vertices, std::span<const std::uint32_t> indices) {
    Bind();
    Fill(GL_ARRAY_BUFFER, vertices_, vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STREAM_DRAW);
}

void MeshStore::Bind() const { glBindVertexArray(vertexArray_); }

}  // namespace engine::gpu
