#pragma once

#include <string>

#include "engine/core/json.hpp"
#include "engine/core/ordered_map.hpp"
#include "tools/packer/models/geometry.hpp"
#include "tools/packer/stage.hpp"

namespace packer {

/// How a surface takes light. Its colour is multiplied by the vertices' colours; an alpha below 1 makes it see-through.
struct Surface {
    engine::Color color;
    /// Light of its own.
    engine::Color emissive = engine::kBlack;
    /// 1 is matt.
    float roughness = 1;
    bool unlit = false;
    bool doubleSided = false;
    /// A picture of the pack, without its ending: "textures/bricks".
    std::string texture;
    /// Any other fields of `engine::Material`, or `{"asset": "materials/x"}` to use that material instead.
    engine::Json fields;
};

/// An object of a model. One with triangles gets a mesh of its own name, with a part for each material.
struct Node {
    std::string name;
    engine::Vec3 position;
    engine::Quat rotation;
    /// Triangles by the name of their material.
    engine::OrderedMap<std::string, Geometry> parts;
    /// Lighter copies of `parts`, if any: one drawn in their stead from afar, and one cast into the shadow map.
    engine::OrderedMap<std::string, Geometry> farParts;
    engine::OrderedMap<std::string, Geometry> shadowParts;
    std::vector<Node> children;
};

/// A tree of nodes and their materials.
struct Model {
    /// Its name and pose are ignored: it becomes the template's root, and its mesh is called "Mesh".
    Node root;
    /// A material that a part names but that is missing here is a plain white one.
    engine::OrderedMap<std::string, Surface> materials;
    /// The names of the nodes that vertices are weighted to. Weighted vertices lie in the root's space.
    std::vector<std::string> bones;
    /// Metres from the camera beyond which the lighter copies of the skins are drawn; 0 to leave that to the views.
    float farDistance = 0;
};

/// The model as a glTF binary that will lie at "`name`.glb" in the pack.
std::string EncodeGlb(const Model& model, const std::string& name);

/// The template of the node hierarchy of the glTF binary "`name`.glb", with a view for each mesh.
/// Meshes are the assets "name#Mesh", materials "name#Material".
engine::Json ModelTemplate(const std::string& glb, const std::string& name);

/// Puts "`name`.glb" and its template "`name`.json" into the pack.
/// A stage that builds models lists this folder among its code.
void WriteModel(Job& job, const std::string& name, const Model& model);

}  // namespace packer
