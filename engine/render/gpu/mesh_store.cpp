#include "engine/render/gpu/mesh_store.hpp"

#include <GLES3/gl3.h>

namespace engine::gpu {

namespace {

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
    Bind();
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices_, data.indices, GL_STATIC_DRAW);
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
