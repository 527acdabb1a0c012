/*
 * Reads a tree of joints from a template, flattens it into a list of bones, and ties vertices to
 * them. A vertex stores a bone's position in bones_, and AddTo hands the names to the model in
 * that same order, so the order must not change once anything has been weighted.
 */
#include "tools/packer/model_recipes/skeleton.hpp"

using namespace engine;

namespace packer {
namespace {

// Follows a path such as "Hips/Spine" and adds the nodes that are not there yet, so a second
// template changes existing nodes instead of doubling them.
Node& NodeAt(Node& root, const std::string& path) {
    Node* node = &root;
    for (const std::string& name : Split(path, '/')) {
        const auto child = std::ranges::find(node->children, name, &Node::name);
        node = child != node->children.end() ? &*child : &node->children.emplace_back(Node{name});
    }
    return *node;
}

void ReadNodes(const Json& source, Node& node) {
    ValueReader reader;
    // A field that is left out keeps its value, which lets a template state just what differs from
    // its base.
    if (const Json* position = source.Find("position")) node.position = reader.Read<Vec3>(*position);
    if (const Json* rotation = source.Find("rotation")) node.rotation = reader.Read<Quat>(*rotation);
    if (const Json* children = source.Find("children")) {
        for (const auto& [path, child] : children->AsObject()) ReadNodes(child, NodeAt(node, path));
    }
}

// "Arm.L" gives "Arm.R"; a name without such an ending is its own twin.
std::string TwinOf(std::string bone) {
    if (bone.ends_with(".L") || bone.ends_with(".R")) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

}  // namespace

Skeleton::Skeleton(const std::string& templatePath, Job& job) {
    const auto read = [&](const std::string& path) { return Json::Parse(job.ReadSource(path + ".json")); };
    const Json source = read(templatePath);
    if (const Json* base = source.Find("extends")) ReadNodes(read(base->AsString()), root_);
    ReadNodes(source, root_);
    // Comes last, since joints are worked out from the positions after both templates are read.
    ListBones(root_, Mat4(1));
}

void Skeleton::Weigh(Geometry& geometry, const std::vector<std::string>& chain, float blend) const {
    std::vector<std::uint8_t> links;
    links.reserve(chain.size());
    for (const std::string& bone : chain) links.push_back(IndexOf(bone));
    if (links.empty()) return;
    for (Vertex& vertex : geometry.vertices) {
        // Shapes are weighted from the inside out, so the bone of an inner entry wins over that of
        // the entry round it.
        if (vertex.weights != Vec4()) continue;
        vertex.bones = {links.front()};
        vertex.weights = {1, 0, 0, 0};
        for (std::size_t i = 1; i < links.size(); ++i) {
            const Vec3 joint = bones_[links[i]].joint;
            // The distance past this joint, measured in the direction from the previous joint.
            // With a blend of 0.1, a vertex 0.025 beyond gets a share of 0.75 here and leaves 0.25
            // to the previous bone.
            const float beyond = Dot(vertex.position - joint, Normalized(joint - bones_[links[i - 1]].joint));
            const float share = Fraction(-blend / 2, blend / 2, beyond);
            // The vertex lies before this joint and keeps the bone it has, so the chain must be
            // listed from its start outwards.
            if (share <= 0) break;
            vertex.bones = {links[i], share < 1 ? links[i - 1] : std::uint8_t()};
            vertex.weights = {share, 1 - share, 0, 0};
            if (share < 1) break;
        }
    }
}

void Skeleton::SwapSides(Geometry& geometry) const {
    std::vector<std::uint8_t> twins;
    twins.reserve(bones_.size());
    // Covers every bone, so a missing twin throws even if no vertex follows that side.
    for (const Bone& bone : bones_) twins.push_back(IndexOf(TwinOf(bone.name)));
    for (Vertex& vertex : geometry.vertices) {
        for (int i = 0; i < Vec4::length(); ++i) {
            if (vertex.weights[i] > 0) vertex.bones[i] = twins[vertex.bones[i]];
        }
    }
}

void Skeleton::AddTo(Model& model) const {
    model.root.children.insert(model.root.children.begin(), root_.children.begin(), root_.children.end());
    for (const Bone& bone : bones_) model.bones.push_back(bone.name);
}

void Skeleton::ListBones(const Node& node, const Mat4& toModel) {
    // The node passed in is not listed itself, so root_ is no bone.
    for (const Node& child : node.children) {
        const Mat4 childToModel = toModel * Compose(child.position, child.rotation, kOne);
        bones_.push_back({child.name, childToModel[3]});
        ListBones(child, childToModel);
    }
}

std::uint8_t Skeleton::IndexOf(const std::string& bone) const {
    const auto found = std::ranges::find(bones_, bone, &Bone::name);
    if (found == bones_.end()) throw Error("unknown bone \"{}\"", bone);
    return static_cast<std::uint8_t>(found - bones_.begin());
}

}  // namespace packer
