#pragma once

#include "tools/packer/animation/key_pose.hpp"

namespace packer {

/// The steps of a looping clip, worked out from how its root moves so that a planted foot stays where it is.
/// The left foot is in the middle of its stance at phase 0, where the keys put it, and the right one at 0.5.
class Gait {
public:
    /// `travel` is that of one pass: metres, and degrees of yaw in `w`.
    Gait(const engine::Json& json, engine::Vec4 travel);

    void Step(KeyPose& pose, float phase) const;
    bool Planted(Side side, float phase) const;

private:
    /// Where a limb is in its own cycle.
    struct Stride {
        /// The share of a pass since the middle of the stance, as if the limb were planted.
        float sincePlanted = 0;
        float lift = 0;
        float pitch = 0;
    };

    Stride StrideAt(float phaseFromMidStance) const;
    void Place(engine::Vec4& goal, Side side, const Stride& stride) const;

    engine::Vec4 travel_;
    /// The share of a pass for which a foot is planted.
    float stance_ = 0;
    engine::Vec3 lift_;
    /// The hands step as well, each with the opposite foot.
    bool usesHands_ = false;
    /// A foot's pitch from touching down, through its stance and swing, to touching down again.
    engine::KeyCurve roll_;
};

}  // namespace packer
