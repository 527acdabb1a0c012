/*
 * Moves the feet, and if asked the hands, through a stepping cycle that matches the travel of the
 * root. Each limb's phase becomes a stride, which says how far the root has moved past the planted
 * spot, how high the limb is lifted and how the foot is pitched. The goal is then shifted and
 * turned back by that much travel.
 */
#include "tools/packer/animation/gait.hpp"

#include "engine/animation/json_record.hpp"

namespace packer {

using namespace engine;

namespace {

/// How much of the ground's pace a foot keeps as it leaves it, and has regained as it comes down.
constexpr float kTrailingPace = 0.9f;
constexpr float kReachingPace = 0.65f;
/// Below 1, the foot is highest early in its swing.
constexpr float kLiftSkew = 0.8f;
constexpr float kToeFlickAfterLeaving = 1.3f;

float MidStance(Side side) { return side == Side::Left ? 0 : 0.5f; }

}  // namespace

Gait::Gait(const Json& json, Vec4 travel) : travel_(travel) {
    const JsonRecord record(json, {"stance", "lift", "roll", "hands"});
    stance_ = record.Number("stance");
    lift_ = Vec3(record.Numbers("lift"));
    usesHands_ = record.Flag("hands");
    if (stance_ <= 0 || stance_ >= 1) throw Error("the stance must lie between 0 and 1");

    const float landing = record.Numbers("roll").x;
    const float leaving = record.Numbers("roll").y;
    // With a stance of 0.6 the foot is flat from 0.132 to 0.33 of its cycle. The last key already
    // has the landing pitch, so the curve meets its start when the cycle wraps.
    roll_.Add(0, landing);
    roll_.Add(stance_ * 0.22f, 0);
    roll_.Add(stance_ * 0.55f, 0);
    roll_.Add(stance_, leaving);
    roll_.Add(Lerp(stance_, 1, 0.22f), leaving * kToeFlickAfterLeaving);
    roll_.Add(Lerp(stance_, 1, 0.88f), landing);
}

Gait::Stride Gait::StrideAt(float phaseFromMidStance) const {
    const float sinceLanding = Wrap(phaseFromMidStance + stance_ / 2, 1);
    if (sinceLanding <= stance_) return {sinceLanding - stance_ / 2, 0, roll_.At(sinceLanding)};

    const float swing = Fraction(stance_, 1, sinceLanding);
    const float pace = (1 - swing) * kTrailingPace - swing * kReachingPace;
    // Zero at both ends of the swing, but its slope there carries the foot along at 0.9 and 0.65
    // of the ground's pace. The last factor turns a rate per swing into one per pass.
    const float followThrough = pace * swing * (1 - swing) * (1 - stance_);
    return {SmoothStep(stance_ / 2, -stance_ / 2, swing) + followThrough, std::sin(kPi * std::pow(swing, kLiftSkew)),
            roll_.At(sinceLanding)};
}

void Gait::Place(Vec4& goal, Side side, const Stride& stride) const {
    const Vec3 mirror(Outwards(side), 1, 1);
    const Vec4 travelled = travel_ * stride.sincePlanted;
    // Goals count x outwards, so they are flipped to the figure's axes for the move and back again
    // after it.
    const Vec3 place = AboutAxis(kUp, -travelled.w) * (Vec3(goal) * mirror - Vec3(travelled));
    goal = Vec4(place * mirror + lift_ * stride.lift, goal.w);
}

void Gait::Step(KeyPose& pose, float phase) const {
    for (const Side side : kSides) {
        const Stride stride = StrideAt(phase - MidStance(side));
        Place(pose(Control::Foot, side), side, stride);
        pose(Control::Ankle, side) += Vec4(stride.pitch, -travel_.w * stride.sincePlanted * Outwards(side), 0, 0);
        if (usesHands_) Place(pose(Control::Hand, Opposite(side)), Opposite(side), stride);
    }
}

// Must agree with the test in StrideAt, or the hips would be lowered for a swinging foot.
bool Gait::Planted(Side side, float phase) const { return Wrap(phase - MidStance(side) + stance_ / 2, 1) <= stance_; }

}  // namespace packer
