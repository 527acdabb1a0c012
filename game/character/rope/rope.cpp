/*
 * Runs the line of the thrown rope as a small state machine timed from startTime. A shot builds a
 * spiral along the local z axis; while the rope is enabled, each late frame puts the host at the
 * hook and faces it to the target, so the growing line needs no new points. Growth and shrinking
 * are shown through the material's progress number, straightening through the points. A hit then
 * stays taut until Decrease or Disable is called, while a miss shrinks back by itself.
 */
#include "game/character/rope/rope.hpp"

#include "engine/effects/ribbons.hpp"
#include "engine/render/material.hpp"

using namespace engine;

namespace Game::Character {

constexpr float kShortestShotMetres = 1;

DESCRIBE(Rope) {
    FIELDS(HookPlaceholder, mat, dragDecreasingTime);
    STATE(state);
    GETTERS(RopeEnabled, target);
}

void Rope::OnCreate() {
    lr = Find<Line>();
    Disable();
}

bool Rope::RopeEnabled() const { return state != State::disabled; }

// A lost moving target falls back to staticTarget, which FollowHook keeps up to date. The offset
// is added along the world's axes and does not turn with the target.
Vec3 Rope::target() const { return movingTarget ? movingTarget->Position() + offset : staticTarget; }

void Rope::ShootTarget(Vec3 point, float growTime, float straightenTime) {
    if (Distance(HookPlaceholder->Position(), point) <= kShortestShotMetres) return;
    failShoot = false;
    // Without this, target() would go on following the object of an earlier shot.
    movingTarget = {};
    staticTarget = point;
    Shoot(growTime, straightenTime);
}

void Rope::ShootMovingTarget(Ref<Object> followed, Vec3 targetOffset, float growTime, float straightenTime) {
    failShoot = false;
    movingTarget = followed;
    offset = targetOffset;
    Shoot(growTime, straightenTime);
}

void Rope::ShootFail(Vec3 direction, float maxDistance, float growTime, float straightenTime) {
    // A miss aims at a point that travels with the rope's own host. The flag is set after the
    // call, because ShootMovingTarget clears it.
    ShootMovingTarget(Host(), direction * maxDistance, growTime, straightenTime);
    failShoot = true;
}

void Rope::Shoot(float growTime, float straightenTime) {
    increasingTime = growTime;
    straighteningTime = straightenTime;
    startTime = Time::Now();
    state = State::increasing;
    // The host must be at the hand before the curve is built, since its length is measured from
    // there.
    FollowHook();
    lr->Points = maker.CreateCurve(Distance(Host().Position(), target()));
    lr->SetEnabled(true);
    SetRopeExpandProgress(0);
}

void Rope::Decrease() {
    startTime = Time::Now();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    if (lr) lr->SetEnabled(false);
}

void Rope::SetRopeExpandProgress(float progress) { mat->SetNumber("_Progress", progress); }

// Late, so that the line starts at the hand as this frame draws it.
void Rope::OnLateFrame() {
    if (!RopeEnabled()) return;
    FollowHook();
    const float elapsed = Time::Now() - startTime;
    switch (state) {
        case State::increasing:
            SetRopeExpandProgress(Clamp01(elapsed / increasingTime));
            if (elapsed >= increasingTime) state = State::straightening;
            break;
        // Progress counts from the end of the growth. With both times at 0.5, 0.75 seconds after
        // the shot gives (0.75 - 0.5) / 0.5 = 0.5.
        case State::straightening: Straighten(Clamp01((elapsed - increasingTime) / straighteningTime)); break;
        case State::decreasing: DrawTaut(); break;
        case State::dragDecreasing:
            SetRopeExpandProgress(1 - Clamp01(elapsed / dragDecreasingTime));
            if (elapsed >= dragDecreasingTime) Disable();
            break;
        case State::disabled:
        case State::fail: break;
    }
}

void Rope::FollowHook() {
    Host().SetPosition(HookPlaceholder->Position());
    // Noted, so that the rope keeps its end when what it holds is destroyed.
    staticTarget = target();
    Host().Face(staticTarget);
}

void Rope::Straighten(float progress) {
    lr->Points = maker.straighteningPoints(progress);
    if (progress < 1) return;
    DrawTaut();
    state = State::decreasing;
    // Comes after the state is set, because Decrease replaces it with dragDecreasing and restarts
    // the clock.
    if (failShoot) Decrease();
}

void Rope::DrawTaut() { lr->Points = {kZero, Host().PointToLocal(target())}; }

}  // namespace Game::Character
