#pragma once

#include "tools/packer/animation/key_pose.hpp"

namespace packer {

inline constexpr const char* kSkeletonTemplate = "characters/skeleton";

/// A pose as the skeleton takes it.
struct BonePose {
    engine::Vec3 hipsPosition;
    /// Local rotations, by the bones' names.
    engine::OrderedMap<std::string, engine::Quat> rotations;
};

/// Turns the controls of a key pose into the rotations of the shared skeleton's bones.
class Rig {
public:
    /// Takes its measures from the skeleton's template.
    explicit Rig(const engine::Json& skeleton);

    BonePose Solve(const KeyPose& pose) const;
    /// How far the hips must come down for this foot to reach its place.
    float Overstretch(const KeyPose& pose, Side side) const;
    /// The skeleton's template laid in a pose.
    engine::Json PosedTemplate(const BonePose& pose) const;

private:
    struct Bone {
        std::string path;
        engine::Vec3 offset;
    };
    /// A bone's place and rotation in the figure's space.
    struct Frame {
        engine::Vec3 position;
        engine::Quat rotation;
    };

    void ReadBones(const engine::Json& object, const std::string& parentPath);
    engine::Vec3 Offset(const std::string& bone) const { return bones_.at(bone).offset; }
    Frame Child(const Frame& parent, const std::string& bone, engine::Quat localRotation = {}) const;
    Frame Hips(const KeyPose& pose) const;
    Frame Ankle(const KeyPose& pose, Side side) const;

    Frame SolveBackbone(const KeyPose& pose, BonePose& bones) const;
    Frame SolveArm(const KeyPose& pose, Side side, const Frame& chest, const Frame& otherHand, BonePose& bones) const;
    void SolveLeg(const KeyPose& pose, Side side, BonePose& bones) const;

    engine::OrderedMap<std::string, Bone> bones_;
};

}  // namespace packer
