#pragma once

#include "engine/engine.hpp"

namespace engine {

/// Lets the chain of bones below its object, each the first child of the one before, hang and trail like a cape.
/// Disabling gives the bones their pose back, and enabling starts from there, at rest.
class Cloth final : public Component {
public:
    static void Describe(Type<Cloth>& type);

    /// Metres a second squared, downwards.
    float Gravity = 9.81f;
    /// The share of its speed that the cloth loses to the air in a second.
    float Drag = 4;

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

    std::vector<Link> links_;
};

}  // namespace engine
