/*
 * Checks, completes and measures mesh data, and keeps the device copy in step with it. Data given
 * to a `Mesh` passes through `SetData`, which validates before it stores, fills in normals and a
 * part where there are none, and drops the device copy. `OnDevice` builds that copy again when it
 * is next asked for.
 */
#include "engine/render/mesh.hpp"

#include "engine/render/gpu/mesh_store.hpp"
#include "engine/render/model_file.hpp"
#include "engine/render/shapes.hpp"

namespace engine {

namespace {

std::unique_ptr<Mesh> LoadMesh(const std::string& path) {
    constexpr std::string_view kShapes = "shapes#";
    const bool builtIn = path.starts_with(kShapes);
    return std::make_unique<Mesh>(builtIn ? Shapes::Named(path.substr(kShapes.size())) : ModelFile::ReadMesh(path));
}

void CheckTriangles(const MeshData& data) {
    const std::size_t count = data.positions.size();
    for (const std::size_t length : {data.normals.size(), data.uvs.size(), data.colors.size(), data.weights.size()}) {
        if (length != 0 && length != count) throw Error("a mesh of {} vertices has a list of {} values", count, length);
    }
    if (data.indices.size() % 3 != 0) throw Error("{} indices are no whole triangles", data.indices.size());
    for (const std::uint32_t index : data.indices) {
        if (index >= count) throw Error("a mesh of {} vertices has no vertex {}", count, index);
    }
    for (const MeshPart& part : data.parts) {
        if (part.firstIndex < 0 || part.indexCount < 0 || part.firstIndex + part.indexCount > Count(data.indices)) {
            throw Error("a part of the mesh lies outside its {} indices", data.indices.size());
        }
    }
}

std::vector<float> MeasureJointReaches(const MeshData& data) {
    if (Count(data.joints) > Mesh::kMaxJoints) {
        throw Error("a mesh may have {} joints, not {}", Mesh::kMaxJoints, data.joints.size());
    }
    // -1 marks a joint that moves nothing, unlike 0, which means a vertex right at the joint.
    std::vector<float> reaches(data.joints.size(), -1);
    for (std::size_t vertex = 0; vertex < data.weights.size(); ++vertex) {
        const JointWeights& weighted = data.weights[vertex];
        for (int slot = 0; slot < Count(weighted.joints); ++slot) {
            const int joint = weighted.joints[slot];
            // Tested before the weight, so even an unused slot must name a real joint.
            if (joint >= Count(reaches)) throw Error("a mesh of {} joints has no joint {}", reaches.size(), joint);
            if (weighted.weights[slot] <= 0) continue;
            const Vec3 fromBone(data.joints[joint].inverseBind * Vec4(data.positions[vertex], 1));
            // Measured in the bone's own space, where the distance holds however the bone is posed
            // later.
            reaches[joint] = std::max(reaches[joint], Length(fromBone));
        }
    }
    return reaches;
}

}  // namespace

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), kZero);
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vec3 a = positions.at(indices[first]);
        // The product's length is twice the triangle's area, so large triangles count more: legs
        // of 2 and 3 at a right angle add 6, legs of 1 and 1 add 1.
        const Vec3 areaNormal = Cross(positions.at(indices[first + 1]) - a, positions.at(indices[first + 2]) - a);
        for (std::size_t corner = first; corner < first + 3; ++corner) normals[indices[corner]] += areaNormal;
    }
    // A vertex in no triangle, or whose sum cancels out, has no direction to scale and gets `kUp`.
    for (Vec3& normal : normals) normal = LengthSquared(normal) > 0 ? normal / Length(normal) : kUp;
}

DESCRIBE(Mesh) { type.LoadedBy<LoadMesh>(); }

Mesh::Mesh() : Mesh(MeshData()) {}

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

Mesh::~Mesh() = default;

void Mesh::SetData(MeshData data) {
    // This check and the measuring can throw, so they come before anything is replaced, and bad
    // data leaves the old mesh whole. `ComputeNormals` also relies on the checked indices.
    CheckTriangles(data);
    jointReaches_ = MeasureJointReaches(data);
    if (data.normals.empty()) data.ComputeNormals();
    if (data.parts.empty()) data.parts.push_back({0, Count(data.indices)});
    data_ = std::move(data);
    bounds_ = {};
    for (const Vec3& position : data_.positions) bounds_.Include(position);
    // A reference from an earlier `OnDevice` ends here.
    store_.reset();
}

gpu::MeshStore& Mesh::OnDevice() const {
    if (!store_) store_ = std::make_unique<gpu::MeshStore>(data_);
    return *store_;
}

}  // namespace engine
