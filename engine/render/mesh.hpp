#pragma once

#include "engine/render/material.hpp"

namespace engine {

namespace gpu {
class MeshStore;
}

/// A run of a mesh's indices that is drawn with one material.
struct MeshPart {
    int firstIndex = 0;
    int indexCount = 0;
    /// Used where the drawing component names none.
    Ref<Material> material;
};

/// The joints that move a vertex, by their place in `MeshData::joints`. The weights add up to 1.
struct JointWeights {
    std::array<std::uint8_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

/// A bone that a mesh is weighted to.
struct MeshJoint {
    std::string name;
    /// From the mesh's space to the bone's, in the pose that the mesh was made in.
    Mat4 inverseBind{1};
};

/// Triangles in the engine's space. A triangle's front is the side that `Cross(b - a, c - a)` points to, from where
/// its corners run clockwise. Each list of vertex values is empty or as long as `positions`.
struct MeshData {
    /// Gives each vertex the mean direction of the triangles that share it.
    void ComputeNormals();

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Pixel> colors;
    std::vector<JointWeights> weights;
    std::vector<std::uint32_t> indices;
    /// None stands for one part of all the indices.
    std::vector<MeshPart> parts;
    std::vector<MeshJoint> joints;
};

/// A shape to draw or to collide with.
///
/// The asset "models/x#Name" is the mesh of that name in "models/x.glb", and "models/x" is that file's first mesh.
/// "shapes#Cube", "shapes#Sphere", "shapes#Cylinder" (all 1 m across), "shapes#Quad" (1 m, facing back) and
/// "shapes#Plane" (10 m, facing up) need no file.
class Mesh final : public Asset {
public:
    static void Describe(Type<Mesh>& type);
    static constexpr int kMaxJoints = 64;

    Mesh();
    explicit Mesh(MeshData data);
    ~Mesh() override;

    /// It always has normals and at least one part.
    const MeshData& Data() const { return data_; }
    /// Throws for lists of unequal length and for indices out of range.
    void SetData(MeshData data);
    const Bounds& LocalBounds() const { return bounds_; }
    /// By joint, how far from it the vertices that it moves lie at most; negative for one that moves none.
    const std::vector<float>& JointReaches() const { return jointReaches_; }

    /// The copy on the graphics device, brought up to date. For the renderer.
    gpu::MeshStore& OnDevice() const;

private:
    MeshData data_;
    Bounds bounds_;
    std::vector<float> jointReaches_;
    mutable std::unique_ptr<gpu::MeshStore> store_;
};

}  // namespace engine
