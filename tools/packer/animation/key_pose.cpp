/*
 * Stores poses as optional values for each control, combines them and joins them into curves over
 * a clip's phase. A pose is built by setting controls by name or by laying poses over each other,
 * where a later value replaces an earlier one and an unset control leaves it alone. Sided values
 * count outwards, so one number serves both sides. PoseCurves splits the poses into a curve for
 * each number, and reads them back with the loose parts delayed.
 */
#include "tools/packer/animation/key_pose.hpp"

#include "engine/animation/json_record.hpp"

namespace packer {

using namespace engine;

namespace {

struct ControlInfo {
    Control control;
    std::string_view name;
    /// How far each number trails the keys, as a share of the head's lag.
    Vec4 lag;
};

// Setting by name, adding, mirroring and the curves all go through this table, so each control
// needs a row. With a head lag of 0.1, the wrists trail by 0.14.
const std::array<ControlInfo, kControlCount> kControls{{
    {Control::Hips, "hips", Vec4(0)},
    {Control::Pelvis, "pelvis", Vec4(0)},
    {Control::Back, "back", Vec4(0.35f)},
    {Control::Head, "head", Vec4(1)},
    {Control::Gaze, "gaze", Vec4(0)},
    {Control::Shoulder, "shoulder", Vec4(0.35f)},
    {Control::Arm, "arm", Vec4(0.4f, 0.4f, 0.4f, 1)},
    {Control::Hand, "hand", Vec4(0)},
    {Control::Elbow, "elbow", Vec4(0)},
    {Control::Wrist, "wrist", Vec4(1.4f)},
    {Control::Grip, "grip", Vec4(0)},
    {Control::Hold, "hold", Vec4(0)},
    {Control::Leg, "leg", Vec4(0, 0, 0, 0.5f)},
    {Control::Foot, "foot", Vec4(0)},
    {Control::Ankle, "ankle", Vec4(0)},
}};

// Relies on the order of the enum: a control without sides has to stand before Shoulder.
bool IsSided(Control control) { return control >= Control::Shoulder; }

/// Whether the control places a limb's end, as against bending its joints.
bool IsGoal(Control control) {
    return control == Control::Hand || control == Control::Grip || control == Control::Hold || control == Control::Foot;
}

/// The goals that let go of a limb when this control takes it.
std::vector<Control> ReleasedBy(Control control) {
    switch (control) {
        case Control::Arm: return {Control::Hand, Control::Hold};
        case Control::Hand: return {Control::Hold};
        case Control::Hold: return {Control::Hand};
        case Control::Wrist: return {Control::Grip};
        case Control::Leg: return {Control::Foot};
        default: return {};
    }
}

}  // namespace

KeyPose KeyPose::Rest() {
    KeyPose pose;
    pose(Control::Gaze).x = 1;
    for (const Side side : kSides) {
        pose(Control::Elbow, side) = {0.5f, -1, -0.6f, 0};
        pose(Control::Foot, side) = {0.1f, 0, 0, 1};
    }
    return pose;
}

// Each control has two slots, and one without sides uses the first for either side. The right
// hand, control 7, is at index 15.
std::optional<Vec4>& KeyPose::At(Control control, Side side) {
    return values_[static_cast<int>(control) * kSides.size() + (IsSided(control) ? static_cast<int>(side) : 0)];
}

// Creates a zero where there was none, so even reading through a pose that is not const makes the
// control count as set in LayOver.
Vec4& KeyPose::operator()(Control control, Side side) {
    std::optional<Vec4>& value = At(control, side);
    return value ? *value : value.emplace();
}

Vec4 KeyPose::operator()(Control control, Side side) const {
    return const_cast<KeyPose*>(this)->At(control, side).value_or(Vec4());
}

void KeyPose::Set(std::string_view name, const Json& numbers) {
    const std::string_view stem = name.substr(0, name.find('.'));
    const std::string_view ending = name.substr(stem.size());
    const auto info = std::ranges::find(kControls, stem, &ControlInfo::name);
    if (info == kControls.end() ||
        !(ending.empty() || (IsSided(info->control) && (ending == ".L" || ending == ".R")))) {
        throw Error("unknown control \"{}\"", name);
    }
    if (ending != ".R") Set(info->control, Side::Left, numbers);
    if (ending != ".L") Set(info->control, Side::Right, numbers);
}

void KeyPose::Set(Control control, Side side, const Json& numbers) {
    At(control, side) = NumbersOver(Vec4(0, 0, 0, IsGoal(control) ? 1 : 0), numbers);
    // A released goal gets an explicit zero, not an empty value, so that LayOver carries the
    // release over to a pose in which the goal was set.
    for (const Control released : ReleasedBy(control)) At(released, side) = Vec4();
}

void KeyPose::LayOver(const KeyPose& changes) {
    for (std::size_t index = 0; index < values_.size(); ++index) {
        if (changes.values_[index]) values_[index] = changes.values_[index];
    }
}

// Goals keep their weight: an offset set by name has a `w` of 1 by default, which would raise a
// full weight to 2.
void KeyPose::Add(const KeyPose& offsets) {
    for (const ControlInfo& info : kControls) {
        for (const Side side : kSides) {
            // Both sides share a slot here, so a second pass would add the offset twice.
            if (side == Side::Right && !IsSided(info.control)) continue;
            (*this)(info.control, side) += offsets(info.control, side) * Vec4(kOne, IsGoal(info.control) ? 0 : 1);
        }
    }
}

// Sided values swap without changing sign. Of the rest, the hips are a position and flip x, while
// the others keep their first number and flip the next two, which turn and tilt.
KeyPose KeyPose::Mirrored() const {
    KeyPose pose = *this;
    for (const ControlInfo& info : kControls) {
        std::optional<Vec4>& value = pose.At(info.control, Side::Left);
        if (IsSided(info.control)) {
            std::swap(value, pose.At(info.control, Side::Right));
        } else if (value) {
            *value *= info.control == Control::Hips ? Vec4(-1, 1, 1, 1) : Vec4(1, -1, -1, 1);
        }
    }
    return pose;
}

void PoseLibrary::Define(const std::string& name, const Json& pose) {
    if (poses_.contains(name)) throw Error("the pose \"{}\" is defined twice", name);
    // The pose is read before it is stored, so it can build on those defined earlier but not on
    // itself.
    const KeyPose read = Within(name, [&] { return Read(pose); });
    poses_[name] = read;
}

KeyPose PoseLibrary::Read(const Json& json) const {
    KeyPose pose;
    if (json.IsString()) {
        for (const std::string& word : Words(json.AsString())) {
            const bool mirrored = word.starts_with('~');
            const KeyPose* named = poses_.Find(word.substr(mirrored ? 1 : 0));
            if (!named) throw Error("unknown pose \"{}\"", word);
            pose.LayOver(mirrored ? named->Mirrored() : *named);
        }
        return pose;
    }
    // Members apply in order, so a "pose" that follows other controls would replace those that it
    // sets as well.
    for (const auto& [name, value] : json.AsObject()) {
        name == "pose" ? pose.LayOver(Read(value)) : pose.Set(name, value);
    }
    return pose;
}

PoseCurves::PoseCurves(const std::vector<std::pair<float, KeyPose>>& keys, bool loops, float lag)
    : loops_(loops), lag_(lag) {
    for (const ControlInfo& info : kControls) {
        for (const Side side : kSides) {
            auto& curves = curves_[static_cast<int>(info.control)][static_cast<int>(side)];
            for (const auto& [phase, pose] : keys) {
                const Vec4 value = pose(info.control, side);
                // A goal that is let go has no place of its own: only its weight moves.
                const int firstAxis = IsGoal(info.control) && value.w == 0 ? 3 : 0;
                // Leaving out the first three numbers keeps a hand from sliding towards the origin
                // while its weight fades.
                for (int axis = firstAxis; axis < 4; ++axis) curves[axis].Add(phase, value[axis]);
            }
            for (KeyCurve& curve : curves) curve.SetLoops(loops);
        }
    }
}

KeyPose PoseCurves::At(float phase) const {
    KeyPose pose;
    for (const ControlInfo& info : kControls) {
        for (const Side side : kSides) {
            const auto& curves = curves_[static_cast<int>(info.control)][static_cast<int>(side)];
            for (int axis = 0; axis < 4; ++axis) {
                // In a loop, phase 0.02 with a lag of 0.1 reads the curve at 0.92. Otherwise the
                // full lag lasts until phase 0.75 and then shrinks, to 0.4 of itself at 0.9 and to
                // nothing at 1.
                const float lag = info.lag[axis] * lag_;
                // A clip that ends catches up by its last frame.
                const float late = loops_ ? Wrap(phase - lag, 1) : phase - lag * std::min(1.0f, 4 * (1 - phase));
                pose(info.control, side)[axis] = curves[axis].At(late);
            }
        }
    }
    return pose;
}

}  // namespace packer
