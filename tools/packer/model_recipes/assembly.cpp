/*
 * Combines, moves and mirrors trees of nodes in place. Place and Mirror both end in Transform,
 * which walks down the tree and splits each matrix into a position and rotation for the node and a
 * remainder for its triangles. Merge then joins such groups, uniting nodes that coincide.
 */
#include "tools/packer/model_recipes/assembly.hpp"

using namespace engine;

namespace packer::Assembly {
namespace {

// In the order x, y, z, because Mirror uses its axis number as the index.
constexpr std::pair<std::string_view, std::string_view> kOpposites[] = {
    {"Left", "Right"}, {"Top", "Bottom"}, {"Front", "Rear"}};

/// `flips` holds the signs of the scale. Undoing them in each node's own axes keeps a mirrored wheel facing forwards.
void Transform(Node& group, const Mat4& matrix, Vec3 flips) {
    for (auto& [material, geometry] : group.parts) geometry.Transform(matrix);
    for (Node& child : group.children) {
        const glm::mat3 axes = glm::mat3(matrix) * glm::mat3_cast(child.rotation);
        child.position = matrix * Vec4(child.position, 1);
        child.rotation = Facing(axes[2] * flips.z, axes[1] * flips.y);
        // What the rotation cannot hold, such as a scale or a mirroring, goes down to the child's
        // triangles. The translation is left out because the child's position has it already.
        Transform(child, Mat4(glm::mat3_cast(Inverse(child.rotation)) * axes), flips);
    }
}

void SwapWords(Node& group, std::string_view one, std::string_view other) {
    for (Node& child : group.children) {
        // Each name is replaced in one direction; doing both in turn would make DoorLeft into
        // DoorRight and back again.
        const bool hasOne = child.name.find(one) != std::string::npos;
        child.name = hasOne ? Replaced(child.name, one, other) : Replaced(child.name, other, one);
        SwapWords(child, one, other);
    }
}

}  // namespace

void Merge(Node& into, Node group) {
    for (const auto& [material, geometry] : group.parts) into.parts[material].Add(geometry);
    for (Node& child : group.children) {
        // The comparison is exact, so nodes that differ slightly in place stay separate, even with
        // the same name.
        const auto same = std::find_if(into.children.begin(), into.children.end(), [&](const Node& other) {
            return other.name == child.name && other.position == child.position && other.rotation == child.rotation;
        });
        same == into.children.end() ? into.children.push_back(std::move(child)) : Merge(*same, std::move(child));
    }
}

void ForEachPart(Node& group, const std::function<void(Geometry&)>& work) {
    for (auto& [material, geometry] : group.parts) work(geometry);
    for (Node& child : group.children) ForEachPart(child, work);
}

void Place(Node& group, Vec3 position, Quat rotation, Vec3 scale) {
    // A scale of 0 flattens an axis, and Transform works out the rotations of nodes from these
    // axes.
    if (scale.x * scale.y * scale.z == 0) throw Error("a scale cannot be 0");
    if (position == kZero && rotation == kNoRotation && scale == kOne) return;
    Transform(group, Compose(position, rotation, scale), glm::sign(scale));
}

void Mirror(Node& group, int axis) {
    Vec3 scale = kOne;
    scale[axis] = -1;
    Place(group, kZero, kNoRotation, scale);
    SwapWords(group, kOpposites[axis].first, kOpposites[axis].second);
}

}  // namespace packer::Assembly
