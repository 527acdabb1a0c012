#pragma once

#include "engine/animation/listeners.hpp"
#include "engine/engine.hpp"

namespace engine {
class Animator;
}

namespace Game::Mech {

class DrivableMech;
struct MechInputs;

/// Hands the driver's wishes to a walking machine's animator, whose clips then carry the machine's body.
class MechAnimationController final : public engine::Component, public engine::RootMotionListener {
public:
    static constexpr float turnBackInputValue = -0.9f;

    static void Describe(engine::Type<MechAnimationController>& type);

    void Move(const MechInputs& inputs);
    /// Upright and facing the world's forward axis.
    void StandUp();
    void Down();
    bool MakesShoot() const { return makeShoot; }

    bool isSpider = false;

private:
    /// Seconds after "Down" until the animator stops.
    static constexpr float kDownSeconds = 2.8f;

    void OnCreate() override;
    void OnRootMotion(const engine::RootMotion& motion) override;

    engine::Ref<engine::Animator> animator;
    engine::Ref<DrivableMech> drivableMech;
    bool makeShoot = false;
    bool buttonsAvailableForUse = true;
};

}  // namespace Game::Mech
