#pragma once

#include "game/character/rope/rope_points_maker.hpp"

namespace engine {
class Line;
class Material;
}  // namespace engine

namespace Game::Character {

/// Draws the hero's rope, which grows out as a spiral, straightens, and then holds or shrinks back.
class Rope final : public engine::Component {
public:
    /// `decreasing` is the taut rope, which shortens as the hero nears its end.
    enum class State { disabled, increasing, straightening, decreasing, dragDecreasing, fail };

    static void Describe(engine::Type<Rope>& type);

    /// Ignores a point within a metre of the hand.
    void ShootTarget(engine::Vec3 point, float growTime, float straightenTime);
    void ShootMovingTarget(engine::Ref<engine::Object> followed, engine::Vec3 targetOffset, float growTime,
                           float straightenTime);
    void ShootFail(engine::Vec3 direction, float maxDistance, float growTime, float straightenTime);
    /// Shrinks back to the hand.
    void Decrease();
    void Disable();
    void SetRopeExpandProgress(float progress);

    bool RopeEnabled() const;
    engine::Vec3 target() const;

    engine::Ref<engine::Object> HookPlaceholder;
    engine::Ref<engine::Material> mat;
    float dragDecreasingTime = 0.1f;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Shoot(float growTime, float straightenTime);
    void FollowHook();
    void Straighten(float progress);
    void DrawTaut();

    State state = State::disabled;
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float startTime = 0;
    bool failShoot = false;
    engine::Vec3 staticTarget;
    engine::Ref<engine::Object> movingTarget;
    engine::Vec3 offset;
    engine::Ref<engine::Line> lr;
    RopePointsMaker maker{engine::kPi / 5, 0.1f, 20, 0.1f};
};

}  // namespace Game::Character
