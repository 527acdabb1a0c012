#pragma once

#include "engine/animation/key_curve.hpp"
#include "engine/engine.hpp"

namespace packer {

/// The handles by which a figure is posed; docs/animation.md says what their numbers mean.
enum class Control {
    Hips,
    Pelvis,
    Back,
    Head,
    Gaze,
    // One of each for either side:
    Shoulder,
    Arm,
    Hand,
    Elbow,
    Wrist,
    Grip,
    Hold,
    Leg,
    Foot,
    Ankle,
};
enum class Side { Left, Right };

inline constexpr std::array kSides{Side::Left, Side::Right};
inline constexpr int kControlCount = static_cast<int>(Control::Ankle) + 1;

/// Turns "outwards" into the direction of x.
constexpr float Outwards(Side side) { return side == Side::Left ? -1 : 1; }
constexpr Side Opposite(Side side) { return side == Side::Left ? Side::Right : Side::Left; }

/// A value, or none, for every control. In a hand, grip, hold or foot, `w` says how far it overrules the joint angles.
class KeyPose {
public:
    /// Standing at rest, with the feet planted and the arms hanging.
    static KeyPose Rest();

    /// Sets "back", "arm.L", or both sides as "arm", and hands the limb over to that control.
    void Set(std::string_view name, const engine::Json& numbers);
    void LayOver(const KeyPose& changes);
    void Add(const KeyPose& offsets);
    KeyPose Mirrored() const;

    engine::Vec4& operator()(Control control, Side side = Side::Left);
    engine::Vec4 operator()(Control control, Side side = Side::Left) const;

private:
    std::optional<engine::Vec4>& At(Control control, Side side);
    void Set(Control control, Side side, const engine::Json& numbers);

    std::array<std::optional<engine::Vec4>, kControlCount * kSides.size()> values_;
};

/// Named poses.
class PoseLibrary {
public:
    void Define(const std::string& name, const engine::Json& pose);
    /// Reads "name ~mirroredName", or an object of controls that may begin with such a "pose".
    KeyPose Read(const engine::Json& pose) const;

private:
    engine::OrderedMap<std::string, KeyPose> poses_;
};

/// Poses over a clip's phase, 0..1, with smooth motion between them.
class PoseCurves {
public:
    /// `lag` is the phase by which the head trails the hips; other loose parts trail in proportion.
    PoseCurves(const std::vector<std::pair<float, KeyPose>>& keys, bool loops, float lag);

    KeyPose At(float phase) const;

private:
    std::array<std::array<std::array<engine::KeyCurve, 4>, kSides.size()>, kControlCount> curves_;
    bool loops_;
    float lag_;
};

}  // namespace packer
