#pragma once

#include "engine/engine.hpp"

namespace Game::GlobalComponent::Qwest {

/// An arrow that bobs above the player and points at the marked quest's target, or at the start point of the quest
/// chosen to come. Without either it switches itself off.
class DirectionArrow final : public engine::Component {
public:
    static void Describe(engine::Type<DirectionArrow>& type);

    void RefreshShift(engine::Vec3 offset) { currShift = Shift + offset; }

    engine::Vec3 Shift;
    /// Radians per physics step.
    float AnimSpeed = 0.4f;

private:
    static constexpr float AmpValue = 0.3f;
    static constexpr float kRagdollFollowRate = 5;

    void OnStart() override;
    void OnStep() override;
    void Follow(engine::Vec3 bob);

    float animValue = 0;
    engine::Vec3 currShift;
};

/// The setting that switches the world mark on the tasks' targets.
class QwestArrowToggle final : public engine::Component {
public:
    static void Describe(engine::Type<QwestArrowToggle>& type);

    void Toggle(bool shown);

private:
    void OnEnable() override;
};

}  // namespace Game::GlobalComponent::Qwest
