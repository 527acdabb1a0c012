#include "engine/render/gpu/mesh_store.hpp"

#include <GLES3/gl3.h>

#include "engine/os/window.hpp"

namespace engine::gpu {

namespace {

/// Clusters of a large part are squares of this many metres, one for each way that their triangles face, laid out
/// along a curve that keeps neighbours near in the index list.
constexpr float kClusterMetres = 12;
/// Parts with fewer triangles are clustered only by facing, and those narrower than this are drawn whole: they are
/// mostly things of which there are many alike, which are drawn together. A wide part is clustered however light, so
/// that it can share a draw with its neighbours.
constexpr int kLeastSquaredTriangles = 600;
constexpr float kLeastClusteredMetres = 48;

/// Interleaves the bits of the square's column and row.
std::uint32_t CurvePlace(glm::uvec2 square) {
    std::uint32_t place = 0;
    for (int bit = 0; bit < 16; ++bit)
        place |= (square.x >> bit & 1) << (2 * bit) | (square.y >> bit & 1) << (2 * bit + 1);
    return place;
}

/// Which way the front lies, in the lowest bits of a cluster's place: along one of the six directions of the axes, or,
/// for any other, nearest which of them and in which of 4 x 4 steps of its slope along the other two axes. Walls and
/// roofs so fall into clusters that face one way, and slanted faces such as a tree's into narrow bundles, so that those
/// turned away from the viewer or the sun can be left out together.
constexpr int kFacingBits = 7;
constexpr float kLeastAlongAxis = 0.98f;
constexpr int kSlantSteps = 4;
std::uint32_t Facing(Vec3 front) {
    const Vec3 size = glm::abs(front);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const int face = 2 * axis + (front[axis] < 0 ? 1 : 0);
    // A triangle without area faces nowhere, and is filed with those along the first axis.
    if (size[axis] >= kLeastAlongAxis || size[axis] == 0) return face;
    const auto step = [&](int other) {
        const float along = front[(axis + other) % 3] / size[axis];
        return std::clamp(static_cast<int>((along + 1) * kSlantSteps / 2), 0, kSlantSteps - 1);
    };
    return 6 + (face * kSlantSteps + step(1)) * kSlantSteps + step(2);
}

/// A part's clusters, and where each square's begin among them.
struct Clusters {
    std::vector<MeshCluster> clusters;
    std::vector<int> squareStarts;
};

/// Lays a part's triangles out by square and by facing, in `indices`, and returns its clusters.
Clusters Cluster(const MeshData& data, const MeshPart& part, std::vector<std::uint32_t>& indices) {
    const int triangles = part.indexCount / 3;
    if (triangles == 0 || !data.weights.empty()) return {};
    Bounds bounds;
    for (int index = part.firstIndex; index < part.firstIndex + part.indexCount; ++index) {
        bounds.Include(data.positions[data.indices[index]]);
    }
    const Vec3 size = bounds.Size();
    if (std::max(size.x, size.z) < kLeastClusteredMetres) return {};
    const bool squared = triangles >= kLeastSquaredTriangles;

    struct Placed {
        std::uint64_t place;
        int triangle;
        Vec3 front;
        bool operator<(const Placed& other) const {
            return std::tie(place, triangle) < std::tie(other.place, other.triangle);
        }
    };
    std::vector<Placed> places(triangles);
    for (int triangle = 0; triangle < triangles; ++triangle) {
        const std::uint32_t* corners = &data.indices[part.firstIndex + 3 * triangle];
        const Vec3 a = data.positions[corners[0]];
        const Vec3 b = data.positions[corners[1]];
        const Vec3 c = data.positions[corners[2]];
        const Vec3 square = squared ? glm::floor(((a + b + c) / 3.0f - bounds.min) / kClusterMetres) : Vec3(0);
        const Vec3 cross = Cross(b - a, c - a);
        const Vec3 front = LengthSquared(cross) > 0 ? Normalized(cross) : Vec3(0);
        places[triangle] = {std::uint64_t{CurvePlace(glm::uvec2(square.x, square.z))} << kFacingBits | Facing(front),
                            triangle, front};
    }
    std::sort(places.begin(), places.end());

    Clusters laid;
    for (int slot = 0; slot < triangles; ++slot) {
        const Placed& placed = places[slot];
        const int first = part.firstIndex + 3 * slot;
        if (slot == 0 || placed.place != places[slot - 1].place) {
            if (slot == 0 || placed.place >> kFacingBits != places[slot - 1].place >> kFacingBits) {
                laid.squareStarts.push_back(Count(laid.clusters));
            }
            laid.clusters.push_back({.firstIndex = first});
        }
        MeshCluster& cluster = laid.clusters.back();
        cluster.fronts.Include(placed.front);
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t vertex = data.indices[part.firstIndex + 3 * placed.triangle + corner];
            indices[first + corner] = vertex;
            cluster.bounds.Include(data.positions[vertex]);
            cluster.normals.Include(data.normals[vertex]);
        }
        cluster.indexCount += 3;
    }
    return laid;
}

/// The locations of the vertex shader's inputs. A placement takes three.
enum Input : GLuint { kPosition, kNormal, kUv, kColor, kJoints, kWeights, kPlacement };

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;
};

/// What is streamed each frame is sent in pieces of at most this many bytes. A driver that runs the GL in a thread of
/// its own copies a small upload into its queue, but waits for its thread to catch up before a large one.
constexpr std::size_t kStreamedPiece = 4096;

template <class Element>
void Fill(GLenum target, const Handle& buffer, std::span<const Element> elements, GLenum usage) {
    glBindBuffer(target, buffer);
    if (usage != GL_STREAM_DRAW) {
        glBufferData(target, elements.size_bytes(), elements.data(), usage);
        return;
    }
    const std::span<const std::byte> bytes = std::as_bytes(elements);
    glBufferData(target, bytes.size(), nullptr, usage);
    for (std::size_t at = 0; at < bytes.size(); at += kStreamedPiece) {
        const std::span<const std::byte> piece = bytes.subspan(at, std::min(kStreamedPiece, bytes.size() - at));
        glBufferSubData(target, static_cast<GLintptr>(at), piece.size(), piece.data());
    }
}

template <class Vertex>
void Feed(GLuint input, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(input);
    // The GL takes an offset into the bound buffer in the form of a pointer.
    glVertexAttribPointer(input, count, type, input == kColor, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

template <class Vertex>
void FeedPositionUvAndColor() {
    Feed<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    Feed<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Feed<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void FeedMeshVertices() {
    FeedPositionUvAndColor<MeshVertex>();
    Feed<MeshVertex>(kNormal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
}

}  // namespace

/// Room for the vertices of many large meshes, which are added one after another and never taken out, so that their
/// gathered indices can be drawn in one call. Each mesh that lies here keeps it.
struct SharedVertices {
    /// The most vertices that one buffer holds. A larger mesh keeps its own.
    static constexpr int kCapacity = 1 << 19;

    SharedVertices() {
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, kCapacity * sizeof(MeshVertex), nullptr, GL_STATIC_DRAW);
        FeedMeshVertices();
    }

    /// The buffer that has room for `count` more, and where they go in it, or none.
    static std::pair<std::shared_ptr<SharedVertices>, int> Take(int count) {
        static std::weak_ptr<SharedVertices> open;
        if (count > kCapacity) return {};
        std::shared_ptr<SharedVertices> shared = open.lock();
        if (!shared || shared->window != Window::Current() || shared->used + count > kCapacity) {
            shared = std::make_shared<SharedVertices>();
            open = shared;
        }
        return {shared, std::exchange(shared->used, shared->used + count)};
    }

    Handle array{Resource::VertexArray};
    Handle buffer{Resource::Buffer};
    /// The objects belong to the context of this window.
    const Window* window = Window::Current();
    int used = 0;
};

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
    for (const MeshPart& part : data.parts) {
        Clusters laid = Cluster(data, part, indices);
        clusters_.push_back(std::move(laid.clusters));
        const std::span<const MeshCluster> clusters = clusters_.back();
        std::vector<MeshSquare>& squares = squares_.emplace_back();
        laid.squareStarts.push_back(Count(clusters));
        for (int square = 0; square + 1 < Count(laid.squareStarts); ++square) {
            const int first = laid.squareStarts[square];
            squares.push_back({.clusters = clusters.subspan(first, laid.squareStarts[square + 1] - first)});
            for (const MeshCluster& cluster : squares.back().clusters) squares.back().bounds.Include(cluster.bounds);
        }
    }
    const bool clustered = std::ranges::any_of(squares_, [](const auto& squares) { return !squares.empty(); });
    // Only what is gathered by cluster is drawn together, and never what is bent by joints.
    if (clustered && data.weights.empty()) {
        int first = 0;
        std::tie(shared_, first) = SharedVertices::Take(Count(vertices));
        if (shared_) {
            for (std::uint32_t& index : indices) index += first;
            glBindBuffer(GL_ARRAY_BUFFER, shared_->buffer);
            glBufferSubData(GL_ARRAY_BUFFER, first * sizeof(MeshVertex), std::span(vertices).size_bytes(),
                            vertices.data());
        }
    }
    Bind();
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
    if (shared_) {
        glBindBuffer(GL_ARRAY_BUFFER, shared_->buffer);
    } else {
        Fill<MeshVertex>(GL_ARRAY_BUFFER, vertices_, vertices, GL_STATIC_DRAW);
    }
    FeedMeshVertices();
    if (!data.weights.empty()) UploadWeights(data.weights);
    if (!clustered) return;
    clusteredIndices_ = std::move(indices);
    if (shared_) return;
    glBindVertexArray(streamedArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    FeedMeshVertices();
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

void MeshStore::BindWith(const IndexStream& indices) const {
    glBindVertexArray(shared_ ? shared_->array : streamedArray_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.buffer_);
}

void IndexStream::Upload(std::span<const std::uint32_t> indices) {
    // Unbound from any vertex array, so that none of them takes it on.
    glBindVertexArray(0);
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffer_, indices, GL_STREAM_DRAW);
}

}  // namespace engine::gpu
