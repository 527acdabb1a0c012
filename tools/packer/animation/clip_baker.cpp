/*
 * Turns a clip written as key poses into evenly spaced samples of bone rotations. The keys are
 * read into full poses and joined by curves, which are sampled at 41 phases from 0 to 1. The
 * samples are then mirrored if asked, their feet are set on the ground, and each is solved by the
 * rig and written into tracks. The order matters: mirroring also flips the travel that the gait
 * reads, and the hips have to be lowered before the rig solves the legs.
 */
#include "tools/packer/animation/clip_baker.hpp"

#include "engine/animation/json_record.hpp"
#include "tools/packer/animation/gait.hpp"

namespace packer {

using namespace engine;

namespace {

using Keys = std::vector<std::pair<float, KeyPose>>;

/// Every clip has this many spans between samples: short clips are the quick ones.
constexpr int kSpans = 40;
constexpr float kHeadLagSeconds = 0.05f;
/// A foot that is placed lower than this pulls the hips down until it can reach.
constexpr float kGroundedFootHeight = 0.1f;
// Rotations are rounded to 0.05 degrees and positions to half a millimetre.
constexpr double kStepsPerDegree = 20;
constexpr double kStepsPerMetre = 2000;

/// Each key changes the one before it.
Keys ReadKeys(const JsonRecord& clip, const PoseLibrary& poses) {
    Keys keys;
    KeyPose pose = KeyPose::Rest();
    for (const Json::Member& key : clip.Members("keys")) {
        pose.LayOver(Within(key.first, [&] { return poses.Read(key.second); }));
        keys.emplace_back(NumberIn(key.first), pose);
    }
    if (keys.empty() || keys.front().first != 0) throw Error("the first key must be at 0");

    if (clip.Flag("alternate")) {
        // Loops over a copy, as the list grows meanwhile. Keys at 0 and 0.25 gain mirrored ones at
        // 0.5 and 0.75.
        for (const auto& [phase, firstHalf] : Keys(keys)) keys.emplace_back(phase + 0.5f, firstHalf.Mirrored());
    }
    if (clip.Flag("loop") && keys.back().first < 1) keys.emplace_back(1, KeyPose(keys.front().second));
    // These changes come after mirroring, so both halves of an alternating clip get them the same
    // way round.
    for (auto& [phase, key] : keys) {
        if (const Json* changes = clip.Find("with")) key.LayOver(poses.Read(*changes));
        if (const Json* offsets = clip.Find("add")) key.Add(poses.Read(*offsets));
    }
    return keys;
}

float PhaseOf(int sample) { return static_cast<float>(sample) / kSpans; }

/// Lowers the whole clip evenly, so that every step reaches the ground and the keyed bounce is kept.
void PlaceSteps(std::vector<KeyPose>& samples, const Gait& gait, const Rig& rig) {
    float drop = 0;
    for (int sample = 0; sample < Count(samples); ++sample) {
        // The gait moves the foot goals, so it has to run before the stretch is measured. A
        // swinging foot does not count towards the drop.
        gait.Step(samples[sample], PhaseOf(sample));
        for (const Side side : kSides) {
            if (gait.Planted(side, PhaseOf(sample))) drop = std::max(drop, rig.Overstretch(samples[sample], side));
        }
    }
    for (KeyPose& pose : samples) pose(Control::Hips).y -= drop;
}

void KeepFeetDown(KeyPose& pose, const Rig& rig) {
    for (const Side side : kSides) {
        const Vec4 foot = pose(Control::Foot, side);
        // A foot at height 0.05 with full weight pulls by half of what it lacks. The right foot is
        // measured after the left one has lowered the hips.
        pose(Control::Hips).y -= rig.Overstretch(pose, side) * foot.w * Fraction(kGroundedFootHeight, 0, foot.y);
    }
}

template <class ValueOfPose>
Json TrackOf(const std::vector<BonePose>& poses, double stepsPerUnit, ValueOfPose valueOf) {
    Json::Array numbers;
    for (const BonePose& pose : poses) {
        const Vec3 value = valueOf(pose);
        for (int axis = 0; axis < 3; ++axis)
            numbers.emplace_back(std::round(value[axis] * stepsPerUnit) / stepsPerUnit);
    }
    // Compares each number with the one three places before, so it holds when all samples equal
    // the first after rounding. There must be at least one pose.
    const bool still = std::equal(numbers.begin() + 3, numbers.end(), numbers.begin());
    if (still) numbers.resize(3);
    return Json::Members{{"width", 3}, {"samples", std::move(numbers)}};
}

Json TracksOf(const std::vector<BonePose>& poses) {
    Json tracks;
    tracks["hips"]["position"] = TrackOf(poses, kStepsPerMetre, [](const BonePose& pose) { return pose.hipsPosition; });
    for (const auto& bone : poses.front().rotations) {
        tracks[bone.first]["rotation"] = TrackOf(
            poses, kStepsPerDegree, [&](const BonePose& pose) { return ToEuler(pose.rotations.at(bone.first)); });
    }
    return tracks;
}

Json SteadyTravel(Vec4 travel) {
    return Json::Members{{"width", 4}, {"samples", Json::Array{0, 0, 0, 0, travel.x, travel.y, travel.z, travel.w}}};
}

}  // namespace

Json BakeClip(const Json& source, const PoseLibrary& poses, const Rig& rig) {
    const JsonRecord clip(source, {"seconds", "loop", "alternate", "mirror", "keys", "with", "add", "velocity", "turn",
                                   "gait", "events"});
    const float seconds = clip.Number("seconds", 1);
    // Rates per second become the travel of a whole pass: 1.5 metres a second for 0.8 seconds is
    // 1.2 metres.
    Vec4 travel = Vec4(Vec3(clip.Numbers("velocity")), clip.Number("turn")) * seconds;

    const PoseCurves curves(ReadKeys(clip, poses), clip.Flag("loop"), kHeadLagSeconds / seconds);
    std::vector<KeyPose> samples;
    for (int sample = 0; sample <= kSpans; ++sample) samples.push_back(curves.At(PhaseOf(sample)));
    if (clip.Flag("mirror")) {
        // Half a pass on, so that the left foot still leads and the clip blends with unmirrored ones.
        const int shift = clip.Flag("alternate") ? kSpans / 2 : 0;
        const std::vector<KeyPose> plain = samples;
        for (int sample = 0; sample <= kSpans; ++sample) {
            // With a shift, samples 0 and 40 both take plain 20, as the two ends of a loop are one
            // pose. Without one the index is used as it is, since the remainder would swap the
            // last pose of a clip that ends for its first.
            samples[sample] = plain[shift == 0 ? sample : (sample + shift) % kSpans].Mirrored();
        }
        travel *= Vec4(-1, 1, 1, -1);
    }
    if (const Json* gait = clip.Find("gait")) {
        PlaceSteps(samples, Gait(*gait, travel), rig);
    } else {
        for (KeyPose& pose : samples) KeepFeetDown(pose, rig);
    }

    std::vector<BonePose> solved;
    solved.reserve(samples.size());
    for (const KeyPose& pose : samples) solved.push_back(rig.Solve(pose));
    Json baked = Json::Members{
        {"$type", "AnimationClip"}, {"seconds", seconds}, {"loop", clip.Flag("loop")}, {"tracks", TracksOf(solved)}};
    if (travel != Vec4()) baked["travel"] = SteadyTravel(travel);
    if (const Json* events = clip.Find("events")) baked["events"] = *events;
    return baked;
}

}  // namespace packer
