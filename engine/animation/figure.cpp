/*
 * Bends a posed figure towards its goals: the backbone turns to a point, and each arm folds so
 * that its hand reaches a place. Bones are found once by name, in the constructor. A model without
 * a "metarig" becomes the root itself and has no bones, so looking and reaching leave it as it is.
 * The look comes before the arms, as turning the backbone carries along whatever hangs from it.
 */
#include "engine/animation/figure.hpp"

#include "engine/animation/binding.hpp"

namespace engine {
namespace {

constexpr float kSteepestLookDegrees = 80;
/// Beyond this the look fades out, so that the head does not snap across when the point passes behind the figure.
constexpr float kLookBehindDegrees = 130;

/// Turns a bone so that its child comes to lie in the direction of a point.
void Swing(Object& bone, const Object& child, Vec3 point) {
    const Vec3 pivot = bone.Position();
    bone.SetRotation(TurnBetween(child.Position() - pivot, point - pivot) * bone.Rotation());
}

}  // namespace

// Solves the triangle of the two bones by the law of cosines. With both lengths 5 and the target 8
// away, the joint lies 4 along the line and 3 out from it.
Vec3 MiddleJoint(Vec3 root, Vec3 target, float firstLength, float secondLength, Vec3 bendSide) {
    constexpr float kLeastReach = 1e-4f;
    const Vec3 axis = Normalized(target - root);
    // Keeps to distances that the two bones can span. A target too far away gets a straight limb,
    // and the small margin keeps the division below from meeting zero when the lengths are equal.
    const float reach =
        Clamp(Distance(root, target), std::abs(firstLength - secondLength) + kLeastReach, firstLength + secondLength);
    const float along = (reach * reach + firstLength * firstLength - secondLength * secondLength) / (2 * reach);
    // Rounding can take the difference just below zero for a straight limb, and its root would not
    // be a number.
    const float out = std::sqrt(std::max(0.0f, firstLength * firstLength - along * along));
    return root + axis * along + Normalized(Across(bendSide, axis)) * out;
}

Figure::Figure(Object& model) : root_(FindBelow(model, "metarig")) {
    if (!root_) {
        root_ = model;
        return;
    }
    const auto bone = [this](std::string_view name) { return FindBelow(*root_, name); };
    backbone_ = {bone("spine"), bone("chest"), bone("neck"), bone("head")};
    left_ = {bone("upper_arm.L"), bone("forearm.L"), bone("hand.L")};
    right_ = {bone("upper_arm.R"), bone("forearm.R"), bone("hand.R")};
}

float Figure::Scale() const { return root_ ? root_->Scale().y : 1; }

void Figure::Reach(const IkGoals& goals) const {
    Look(goals.look);
    Reach(left_, goals.leftHand);
    Reach(right_, goals.rightHand);
}

void Figure::Look(const LookGoal& goal) const {
    // One missing bone of the four drops the whole look.
    if (goal.weight <= 0 || std::ranges::any_of(backbone_, [](const Ref<Object>& bone) { return !bone; })) return;
    const Quat frame = root_->Rotation();
    const Vec3 direction = Inverse(frame) * (goal.point - backbone_.back()->Position());
    if (!IsFinite(direction)) return;

    const float yaw = Degrees(std::atan2(direction.x, direction.z));
    const float pitch = Degrees(std::atan2(-direction.y, Length(Flat(direction))));
    // A clamp weight of 0 allows 180 degrees, 0.5 allows 90, and 1 allows no turn.
    const float limit = 180 * (1 - Clamp01(goal.clampWeight));
    const float pitchLimit = std::min(limit, kSteepestLookDegrees);
    const float weight = Clamp01(goal.weight) * SmoothStep(1, 0, Fraction(kLookBehindDegrees, 180, std::abs(yaw)));
    const Vec3 turn = Vec3(Clamp(pitch, -pitchLimit, pitchLimit), Clamp(yaw, -limit, limit), 0) * weight;

    const float body = Clamp01(goal.bodyWeight);
    const float head = Lerp(body, 1, goal.headWeight);
    // Each share is of the whole turn, not added to the bone before. A body weight of 0.4 and a
    // head weight of 0.5 give 0.2, 0.4, 0.55 and 0.7.
    const std::array shares{body / 2, body, (body + head) / 2, head};
    // Saved before any bone turns, since turning one also turns those below it and their shares
    // would pile up.
    std::array<Quat, 4> animated;
    std::ranges::transform(backbone_, animated.begin(), [](const Ref<Object>& bone) { return bone->Rotation(); });
    for (std::size_t index = 0; index < backbone_.size(); ++index) {
        // Applies the turn about the root's axes rather than the bone's own.
        backbone_[index]->SetRotation(frame * FromEuler(turn * shares[index]) * Inverse(frame) * animated[index]);
    }
}

void Figure::Reach(const Arm& arm, const HandGoal& goal) {
    if (!arm.upperArm || !arm.forearm || !arm.hand) return;
    if (goal.positionWeight > 0) {
        const Vec3 shoulder = arm.upperArm->Position();
        const Vec3 elbow = arm.forearm->Position();
        const Vec3 wrist = arm.hand->Position();
        const Vec3 target = Lerp(wrist, goal.position, goal.positionWeight);
        const Vec3 hinted = Normalized(Across(goal.elbow - shoulder, target - shoulder));
        // Without a hint the elbow bends away from the forward of both arm bones.
        const Vec3 bendSide = Lerp(-arm.upperArm->Forward() - arm.forearm->Forward(), hinted, goal.elbowWeight);
        Swing(*arm.upperArm, *arm.forearm,
              MiddleJoint(shoulder, target, Distance(shoulder, elbow), Distance(elbow, wrist), bendSide));
        // Must follow the upper arm's swing, which has moved the forearm and hand.
        Swing(*arm.forearm, *arm.hand, target);
    }
    // Comes last, because the swings above turn the hand too.
    if (goal.rotationWeight > 0) arm.hand->SetRotation(Slerp(arm.hand->Rotation(), goal.rotation, goal.rotationWeight));
}

}  // namespace engine
