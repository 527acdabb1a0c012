/*
 * Turns the node tree of a binary glTF into the JSON of a template. The constructor parses the
 * bytes and throws if that fails, so Write starts from a loaded file with at least one scene. From
 * there Describe and Children call each other down the tree, carrying the path that leads from the
 * current object back to the root. Positions and rotations pass through GltfSpace::Mirror on the
 * way, and meshes are referred to by name, as "name#mesh".
 */
#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gltf_space.hpp"
#include "tools/packer/models/model.hpp"

using namespace engine;

namespace packer {
namespace {

/// A node's place in its parent, in the engine's space.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;
};

// The column lengths are the scale. A mirroring matrix has a negative determinant, and its sign
// goes on x: columns (-2,0,0), (0,1,0), (0,0,1) give the scale (-2,1,1). The rotation is built
// from the z and y columns alone, so the flipped x column does not disturb it.
Pose PoseFromMatrix(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    const Vec3 scale(Length(axes[0]) * Sign(glm::determinant(axes)), Length(axes[1]), Length(axes[2]));
    return {matrix[3], Facing(axes[2], axes[1]), scale};
}

Pose PoseOf(const tinygltf::Node& node) {
    // A whole matrix takes precedence. Otherwise each part that the file leaves out has an empty
    // vector and keeps the default of Pose.
    if (node.matrix.size() == 16) return PoseFromMatrix(GltfSpace::Mirror(Mat4(glm::make_mat4(node.matrix.data()))));
    Pose pose;
    if (node.translation.size() == 3) pose.position = GltfSpace::Mirror(Vec3(glm::make_vec3(node.translation.data())));
    // The file stores x, y, z, w, but this constructor takes w first.
    if (const auto& q = node.rotation; q.size() == 4) pose.rotation = GltfSpace::Mirror(Quat(q[3], q[0], q[1], q[2]));
    // Scale is not mirrored: flipping an axis before and after a scale along the axes cancels out.
    if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
    return pose;
}

// Parts equal to their default are left out, so an empty object means a node that does not move,
// turn or scale. Write relies on this.
Json PoseKeys(const Pose& pose) {
    Json object = Json::Members();
    if (const Vec3 at = pose.position; at != kZero) object["position"] = Json::Array{at.x, at.y, at.z};
    if (const Quat q = pose.rotation; q != kNoRotation) object["rotation"] = Json::Array{q.x, q.y, q.z, q.w};
    if (const Vec3 by = pose.scale; by != kOne) object["scale"] = Json::Array{by.x, by.y, by.z};
    return object;
}

/// Describes the nodes of one glTF file as objects.
class TemplateWriter {
public:
    TemplateWriter(const std::string& glb, std::string name) : name_(std::move(name)) {
        std::string fault;
        std::string warning;
        const auto* bytes = reinterpret_cast<const unsigned char*>(glb.data());
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file_, &fault, &warning, bytes, glb.size())) {
            throw Error("not a glTF binary: {}", Replaced(Trimmed(fault), "\n", " "));
        }
        if (file_.scenes.empty()) throw Error("the model has no scene");
    }

    /// A lone node at the origin is the root itself; anything else goes under one.
    Json Write() const {
        // defaultScene is -1 when the file names none, which selects the first scene.
        const std::vector<int>& roots = file_.scenes.at(std::max(file_.defaultScene, 0)).nodes;
        if (roots.size() == 1 && PoseKeys(PoseOf(file_.nodes.at(roots[0]))).AsObject().empty()) {
            return Describe(file_.nodes[roots[0]], ".");
        }
        return Json::Members{{"children", Children(roots, "..")}};
    }

private:
    Json Describe(const tinygltf::Node& node, const std::string& pathToRoot) const {
        Json object = PoseKeys(PoseOf(node));
        if (node.mesh >= 0) {
            Json& view = object[node.skin >= 0 ? "SkinnedMeshView" : "MeshView"];
            view["Mesh"] = MeshPath(node.mesh);
            // The root itself gets "." and a mesh two levels down gets "../..", but a direct child
            // of the root writes no "Skeleton" key.
            if (node.skin >= 0 && pathToRoot != "..") view["Skeleton"] = pathToRoot;
            for (const auto& [key, field] : {std::pair("far", "FarMesh"), std::pair("shadow", "ShadowMesh")}) {
                if (node.extras.Has(key)) view[field] = name_ + "#" + node.extras.Get(key).Get<std::string>();
            }
            if (node.extras.Has("distance")) view["DrawDistance"] = node.extras.Get("distance").GetNumberAsDouble();
        }
        // One step is added for each level: "." becomes "..", then "../..".
        if (!node.children.empty())
            object["children"] = Children(node.children, pathToRoot == "." ? ".." : pathToRoot + "/..");
        return object;
    }

    Json Children(const std::vector<int>& indices, const std::string& pathToRoot) const {
        Json::Members children;
        std::map<std::string, int> counts;
        for (const int index : indices) {
            const tinygltf::Node& node = file_.nodes.at(index);
            const std::string name = node.name.empty() ? "Node" : Replaced(node.name, "/", "_");
            // Siblings with the same name are numbered from the second on: Wheel, Wheel~2,
            // Wheel~3.
            const int count = ++counts[name];
            children.emplace_back(count == 1 ? name : fmt::format("{}~{}", name, count), Describe(node, pathToRoot));
        }
        return children;
    }

    std::string MeshPath(int index) const {
        const std::string& mesh = file_.meshes.at(index).name;
        // A reference holds only the name, so an empty or repeated one could not tell the meshes
        // apart.
        if (mesh.empty() || std::ranges::count(file_.meshes, mesh, &tinygltf::Mesh::name) > 1) {
            throw Error("mesh {} needs a name of its own", index);
        }
        return name_ + "#" + mesh;
    }

    std::string name_;
    tinygltf::Model file_;
};

}  // namespace

Json ModelTemplate(const std::string& glb, const std::string& name) { return TemplateWriter(glb, name).Write(); }

}  // namespace packer
