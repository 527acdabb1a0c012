#pragma once

#include "tools/packer/models/model.hpp"

namespace packer {

/// The bones that a recipe's shapes can be weighted to, read from a template.
class Skeleton {
public:
    /// The template may extend one other, to move its joints.
    Skeleton(const std::string& templatePath, Job& job);

    /// Where a joint lies in the model. Throws for an unknown bone.
    engine::Vec3 JointOf(const std::string& bone) const { return bones_[IndexOf(bone)].joint; }
    /// Weights the vertices that have no bone yet to a chain of bones, passing from each to the next over `blend`
    /// metres round the next one's joint.
    void Weigh(Geometry& geometry, const std::vector<std::string>& chain, float blend) const;
    /// Moves weights from each ".L" bone to its ".R" twin and back.
    void SwapSides(Geometry& geometry) const;
    /// Gives the model these bones.
    void AddTo(Model& model) const;

private:
    struct Bone {
        std::string name;
        engine::Vec3 joint;
    };

    void ListBones(const Node& node, const engine::Mat4& toModel);
    std::uint8_t IndexOf(const std::string& bone) const;

    Node root_;
    std::vector<Bone> bones_;
};

}  // namespace packer
