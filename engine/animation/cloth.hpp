#pragma once

#include "engine/engine.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

/// Lets the chain of bones below its object, each the first child of the one before, hang and trail like a cape.
/// Disabling gives the bones their pose back, and enabling starts from there, at rest.
///
/// Each bone keeps the end that it points at where the cloth's weight and speed take it, within limits: it swings no
/// more than `MaxSwing` from its pose (`MaxSideSwing` to the sides), never forwards of the bone along its object's
/// forward, where the wearer's body is, and it bends away from whatever of `Layers` lies in the way.
class Cloth final : public Component {
public:
    static void Describe(Type<Cloth>& type);

    /// Metres a second squared, downwards.
    float Gravity = 9.81f;
    /// The share of its speed that the cloth loses to the air in a second.
    float Drag = 4;
    /// The share of its way back to the pose that each bone makes in a second: how stiff the cloth is.
    float Stiffness = 0;
    /// Degrees.
    float MaxSwing = 180;
    /// Degrees to either side of the pose, across its object's forward: a cape on the shoulders moves less that way.
    float MaxSideSwing = 180;
    /// The cloth keeps this far, in metres, from what it touches.
    float Thickness = 0.05f;
    /// What the cloth touches. None, by default.
    LayerMask Layers;

private:
    /// A bone, and the loose end that it points at.
    struct Link {
        Ref<Object> bone;
        Quat restRotation;
        Vec3 end;
        Vec3 velocity;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    /// Where the bone at `from` may point, wanting `wanted`, with its pose along `rest`.
    Vec3 Limit(Vec3 from, Vec3 rest, Vec3 wanted, float seconds) const;

    std::vector<Link> links_;
};

}  // namespace engine
