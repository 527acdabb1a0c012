#pragma once

#include "engine/engine.hpp"

namespace engine {
class Body;
}

namespace Game::Enemy {

/// Keeps a ragdoll afloat.
class RagdollDrowning final : public engine::Component {
public:
    /// Stops the hips, and from now on lifts them while they are below `height`.
    void Init(engine::Ref<engine::Object> ragdollHips, float height);

private:
    void OnStep() override;

    float waterHight = 0;
    engine::Ref<engine::Body> hips;
};

}  // namespace Game::Enemy
