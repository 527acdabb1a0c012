#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

/// One piece of a vehicle form, and the place on the robot that it comes out of.
struct FoldingPiece {
    static void Describe(engine::Type<FoldingPiece>& type);

    /// An object with a mesh, at its place in the finished vehicle.
    engine::Ref<engine::Object> Part;
    engine::Ref<engine::Object> Bone;
    /// Its middle, rotation and scale while it still sits on the bone.
    engine::Vec3 At;
    engine::Vec3 Turn;
    float Size = 0.2f;
    /// The rig's progress at which it comes out, and at which it locks into place.
    engine::Vec2 During{0, 1};
    /// On the way it swings out by these metres, and hinges open by these degrees.
    engine::Vec3 Swing;
    engine::Vec3 Hinge;

    engine::Vec3 homePosition;
    engine::Quat homeRotation;
};

/// Carries the pieces of a vehicle form from the moving bones of a robot to their places, as a clip advances it.
class FoldingRig final : public engine::Component {
public:
    static void Describe(engine::Type<FoldingRig>& type);

    std::vector<FoldingPiece> Pieces;
    /// 0 is the robot and 1 the vehicle.
    float Progress = 0;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Place(const FoldingPiece& piece, float share) const;
};

}  // namespace Game::Character
