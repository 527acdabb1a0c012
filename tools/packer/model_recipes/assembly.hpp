#pragma once

#include "tools/packer/models/model.hpp"

/// Putting a model together from groups. A group is a nameless node: its triangles and the nodes in it.
namespace packer::Assembly {

void Merge(Node& into, Node group);
/// Calls `work` for the triangles of the group and of all nodes in it.
void ForEachPart(Node& group, const std::function<void(Geometry&)>& work);
/// Scales, turns and moves all that is in the group. Scale and mirroring end up in the triangles, never in a node.
void Place(Node& group, engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale);
/// Mirrors a group along an axis (0, 1 or 2), and renames its nodes: Left and Right swap for x, Front and Rear for z.
void Mirror(Node& group, int axis);

}  // namespace packer::Assembly
