/*
 * Finds the bone rotations that put a figure into a key pose. The template's offsets give the
 * joints and bone lengths; Solve works from the hips up the back to the chest, then through the
 * arms, and sets each leg from the hips. Limbs are bent by their joint angles and blended by
 * weight towards a two-bone reach for their goal. Reaches are worked out in the figure's space and
 * stored relative to the parent bone. The left side's lengths serve both sides.
 */
#include "tools/packer/animation/rig.hpp"

#include "engine/animation/figure.hpp"
#include "engine/animation/json_record.hpp"

namespace packer {

using namespace engine;

namespace {

/// From a hand's axes to those of what it holds: forward along the knuckles, up along the thumb.
const Vec3 kGripEuler{90, 0, 0};
constexpr float kHeelBehindAnkle = 0.06f;
/// A leg is never quite straight, where its knee would snap.
constexpr float kLongestLegShare = 0.997f;
/// Below this height the toes of a pitched foot lie flat on the ground.
constexpr float kToesBendHeight = 0.08f;

std::string Named(std::string_view bone, Side side) {
    return fmt::format("{}.{}", bone, side == Side::Left ? 'L' : 'R');
}

Vec3 SidedPoint(Vec4 value, Side side) { return {value.x * Outwards(side), value.y, value.z}; }
// Equal numbers give mirrored turns: the pitch is kept, while the other two angles change sign on
// the left.
Quat SidedTurn(Vec3 euler, Side side) { return FromEuler(euler.x, euler.y * Outwards(side), euler.z * Outwards(side)); }

/// A hanging limb twisted outwards by `z`, raised sideways by `y` and swung forwards by `x`.
Quat Swung(Vec4 angles, Side side) {
    return SidedTurn({-angles.x, 0, angles.y}, side) * SidedTurn({0, angles.z, 0}, side);
}

/// The rotation of a hanging bone that points along `direction` and whose x is the joint's `hinge`.
Quat Pointing(Vec3 direction, Vec3 hinge) { return Facing(Cross(hinge, -direction), -direction); }

/// The two bones of a limb that reaches from `root` to `target`. `front` is +1 for a knee and -1 for an elbow.
std::pair<Quat, Quat> Reaching(Vec3 root, Vec3 target, Vec2 lengths, Vec3 bendSide, float front) {
    const Vec3 joint = MiddleJoint(root, target, lengths.x, lengths.y, bendSide);
    // Both bones share this hinge. A bend side that runs along the limb would make the product
    // zero and leave no hinge.
    const Vec3 hinge = Normalized(Cross(root - target, bendSide * front));
    return {Pointing(joint - root, hinge), Pointing(target - joint, hinge)};
}

Json ListOf(Vec3 value) { return Json::Array{value.x, value.y, value.z}; }

}  // namespace

Rig::Rig(const Json& skeleton) { ReadBones(skeleton, ""); }

void Rig::ReadBones(const Json& object, const std::string& parentPath) {
    const Json* children = object.Find("children");
    if (!children) return;
    for (const auto& [key, child] : children->AsObject()) {
        const Json* position = child.Find("position");
        // A key may be a path: "spine/chest" below "hips" is stored as "chest" with the path
        // "hips/spine/chest". A bone without a position sits at its parent's origin.
        bones_[Split(key, '/').back()] = {parentPath + key, position ? Vec3(NumbersOver({}, *position)) : kZero};
        ReadBones(child, parentPath + key + "/");
    }
}

Rig::Frame Rig::Child(const Frame& parent, const std::string& bone, Quat localRotation) const {
    // A bone's offset is the place of its own joint in the parent's axes, which is why the thigh's
    // length is that of the shin's offset.
    return {parent.position + parent.rotation * Offset(bone), parent.rotation * localRotation};
}

Rig::Frame Rig::Hips(const KeyPose& pose) const {
    return {Offset("hips") + Vec3(pose(Control::Hips)), FromEuler(Vec3(pose(Control::Pelvis)))};
}

/// A pitched foot rolls over its toe joint or its heel, which stays where it was when the foot lay flat.
Rig::Frame Rig::Ankle(const KeyPose& pose, Side side) const {
    const Vec4 angles = pose(Control::Ankle, side);
    // The ankle's height above the ground at rest. Offsets that lead down are negative: 1, -0.05,
    // -0.42 and -0.45 would give 0.08.
    const float height = Offset("hips").y + Offset("thigh.L").y + Offset("shin.L").y + Offset("foot.L").y;
    const Vec3 pivot = angles.x > 0 ? Offset("toe.L") : Vec3(0, -height, -kHeelBehindAnkle);
    const Quat rotation = SidedTurn({angles.x, angles.y, 0}, side);
    const Vec3 flat = SidedPoint(pose(Control::Foot, side), side) + kUp * height;
    // Puts the ankle where the pivot keeps its flat place. Without pitch the two turned pivots
    // cancel out, so the foot does not jump when the pivot changes between heel and toe.
    return {flat + SidedTurn({0, angles.y, 0}, side) * pivot - rotation * pivot, rotation};
}

float Rig::Overstretch(const KeyPose& pose, Side side) const {
    const float reach = (Length(Offset("shin.L")) + Length(Offset("foot.L"))) * kLongestLegShare;
    const Vec3 span = Child(Hips(pose), Named("thigh", side)).position - Ankle(pose, side).position;
    // The square root is the greatest height of the hip joint above the ankle at this distance.
    // With a reach of 0.9 and 0.3 along the ground it is about 0.85, so a joint at 0.88 must drop
    // 0.03. If the ground distance alone exceeds the reach, the whole height is returned.
    return std::max(0.0f, span.y - std::sqrt(std::max(0.0f, reach * reach - LengthSquared(Flat(span)))));
}

BonePose Rig::Solve(const KeyPose& pose) const {
    BonePose bones;
    const Frame chest = SolveBackbone(pose, bones);
    // The holding arm is solved last, as its target depends on the other hand's finished frame.
    // The right one counts as holding when both do.
    const Side holding = pose(Control::Hold, Side::Right).w > 0 ? Side::Right : Side::Left;
    SolveArm(pose, holding, chest, SolveArm(pose, Opposite(holding), chest, {}, bones), bones);
    for (const Side side : kSides) SolveLeg(pose, side, bones);
    return bones;
}

Rig::Frame Rig::SolveBackbone(const KeyPose& pose, BonePose& bones) const {
    const Frame hips = Hips(pose);
    const Quat halfBend = FromEuler(Vec3(pose(Control::Back)) / 2.0f);
    Frame chest = Child(Child(hips, "spine", halfBend), "chest", halfBend);
    // A gaze of 1 undoes the chest's rotation, so that the head keeps to the figure's axes; 0 lets
    // it follow the chest.
    const Quat headBase = Slerp(kNoRotation, Inverse(chest.rotation), pose(Control::Gaze).x);
    const Quat halfNod = Slerp(kNoRotation, headBase * FromEuler(Vec3(pose(Control::Head))), 0.5f);
    bones.hipsPosition = hips.position;
    bones.rotations["hips"] = hips.rotation;
    bones.rotations["spine"] = bones.rotations["chest"] = halfBend;
    bones.rotations["neck"] = bones.rotations["head"] = halfNod;
    return chest;
}

Rig::Frame Rig::SolveArm(const KeyPose& pose, Side side, const Frame& chest, const Frame& otherHand,
                         BonePose& bones) const {
    const Vec4 shrug = pose(Control::Shoulder, side);
    const Quat shoulderTurn = SidedTurn({0, -shrug.x, shrug.y}, side);
    const Frame shoulder = Child(chest, Named("shoulder", side), shoulderTurn);
    const Vec4 angles = pose(Control::Arm, side);
    Quat upper = Swung(angles, side);
    Quat lower = FromEuler(-angles.w, 0, 0);

    const Vec4 hand = pose(Control::Hand, side);
    const Vec4 hold = pose(Control::Hold, side);
    if (hand.w + hold.w > 0) {
        const Vec3 held = otherHand.position + otherHand.rotation * FromEuler(kGripEuler) * SidedPoint(hold, side);
        // Weights of 0.25 for the hand and 0.75 for the hold put the target three quarters of the
        // way to the held point. The test above keeps the divisor from being 0.
        const Vec3 target = Lerp(SidedPoint(hand, side), held, hold.w / (hand.w + hold.w));
        const auto [reachingUpper, reachingLower] =
            Reaching(Child(shoulder, Named("upper_arm", side)).position, target,
                     {Length(Offset("forearm.L")), Length(Offset("hand.L"))},
                     chest.rotation * SidedPoint(pose(Control::Elbow, side), side), -1);
        // Reaching returns rotations in the figure's space, so each is made relative to its parent
        // before it is blended. The forearm's is relative to the reaching upper arm, not to the
        // blended one.
        upper = Slerp(upper, Inverse(shoulder.rotation) * reachingUpper, hand.w + hold.w);
        lower = Slerp(lower, Inverse(reachingUpper) * reachingLower, hand.w + hold.w);
    }

    const Frame forearm = Child(Child(shoulder, Named("upper_arm", side), upper), Named("forearm", side), lower);
    const Vec4 grip = pose(Control::Grip, side);
    // The grip turns the held thing in the figure's space, whatever the arm does; the last factor
    // goes from its axes back to the hand's.
    const Quat gripping = Inverse(forearm.rotation) * SidedTurn(Vec3(grip), side) * Inverse(FromEuler(kGripEuler));
    const Quat wrist = Slerp(Swung(pose(Control::Wrist, side), side), gripping, grip.w);
    bones.rotations[Named("shoulder", side)] = shoulderTurn;
    bones.rotations[Named("upper_arm", side)] = upper;
    bones.rotations[Named("forearm", side)] = lower;
    bones.rotations[Named("hand", side)] = wrist;
    return Child(forearm, Named("hand", side), wrist);
}

void Rig::SolveLeg(const KeyPose& pose, Side side, BonePose& bones) const {
    const Frame hips = Hips(pose);
    const Frame ankle = Ankle(pose, side);
    const Vec3 root = Child(hips, Named("thigh", side)).position;
    const Vec4 ankleAngles = pose(Control::Ankle, side);
    // The knee points where the foot is turned, and the ankle's `z` turns the knee alone.
    const Vec3 kneeHinge = SidedTurn({0, ankleAngles.y + ankleAngles.z, 0}, side) * kRight;
    const auto [thigh, shin] = Reaching(root, ankle.position, {Length(Offset("shin.L")), Length(Offset("foot.L"))},
                                        Cross(kneeHinge, root - ankle.position), 1);

    const Vec4 angles = pose(Control::Leg, side);
    const Vec4 foot = pose(Control::Foot, side);
    const float toesFlat = foot.w * Fraction(kToesBendHeight, 0, foot.y);
    bones.rotations[Named("thigh", side)] = Slerp(Swung(angles, side), Inverse(hips.rotation) * thigh, foot.w);
    bones.rotations[Named("shin", side)] = Slerp(FromEuler(angles.w, 0, 0), Inverse(thigh) * shin, foot.w);
    // Without weight the ankle's angles count from the shin; with full weight they count from the
    // figure's axes, whatever the shin does.
    bones.rotations[Named("foot", side)] = Slerp(ankle.rotation, Inverse(shin) * ankle.rotation, foot.w);
    // Bends the toes back against a raised heel: a pitch of 30 degrees at a foot height of 0.04
    // gives half, 15 degrees.
    bones.rotations[Named("toe", side)] = FromEuler(-std::max(0.0f, ankleAngles.x) * toesFlat, 0, 0);
}

// Writes a rotation for each solved bone but a position for the hips alone, and leaves the rest to
// the template. Each solved bone must exist in the skeleton, or `at` throws.
Json Rig::PosedTemplate(const BonePose& pose) const {
    Json posed;
    posed["extends"] = kSkeletonTemplate;
    for (const auto& [bone, rotation] : pose.rotations) {
        posed["children"][bones_.at(bone).path]["rotation"] = ListOf(ToEuler(rotation));
    }
    posed["children"][bones_.at("hips").path]["position"] = ListOf(pose.hipsPosition);
    return posed;
}

}  // namespace packer
