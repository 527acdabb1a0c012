/*
 * Composes the default parameter sets of the cameras in this group from shared building blocks.
 * Join lays parts over one another in order, and a key that comes again takes the later value but
 * keeps its place. Config::LoadDefault calls DefaultSets and then merges the stored text over the
 * result, so these values count wherever the text is silent. The order of keys here is also the
 * order of the controls in the tuning window.
 */
#include "game/camera_input/config/developer_configs.hpp"

#include "game/camera_input/config/default_sets.hpp"

namespace Game::Character {

using namespace DefaultParams;

namespace {

ParamSet Zooming() {
    // RangeParam takes the value first and then the slider's bounds: Distance starts at 10 on a
    // slider from 0 to 100. DistanceMin and DistanceMax are parameters of their own, and nothing
    // here ties Distance to them.
    return With(FieldOfView(), {{"Distance", RangeParam{10, 0, 100}},
                                {"DistanceMin", RangeParam{2, 0, 100}},
                                {"DistanceMax", RangeParam{50, 0, 100}},
                                {"ZoomSpeed", RangeParam{0.5f, 0, 10}},
                                {"EnableZoom", BoolParam{true}}});
}

ParamSet OrthographicZooming() {
    return With(Perspective(), {{"OrthoMin", RangeParam{1, 0, 100}}, {"OrthoMax", RangeParam{50, 0, 100}}});
}

}  // namespace

REGISTER_TYPE(FPSConfig);
REGISTER_TYPE(RPGConfig);
REGISTER_TYPE(RTSConfig);
REGISTER_TYPE(OrbitConfig);
REGISTER_TYPE(LookAtConfig);
REGISTER_TYPE(DebugConfig);
REGISTER_TYPE(EmptyConfig);

Config::Sets FPSConfig::DefaultSets() const {
    // TiltLimits(80, 80) gives RotationYMax 80 on a slider from 0 to 80 and RotationYMin -80 on
    // one from -80 to 0.
    const ParamSet set = Join({FieldOfView(),
                               RotationSpeeds(),
                               TiltLimits(80, 80),
                               {{"TargetOffset", Vector3Param{}}},
                               Perspective(),
                               {{"HideTarget", BoolParam{true}}}});
    // Both sets begin equal, and a stored text can tune them apart. Every set must hold the keys
    // of the default one, or Draft::CheckComplete rejects the text.
    return {{"Default", set}, {"Crouch", set}};
}

Config::Sets RPGConfig::DefaultSets() const {
    const ParamSet own{
        {"DefaultAngleX", RangeParam{45, -180, 180}},
        {"EnableRotation", BoolParam{true}},
        {"RotationSpeed", RangeParam{8, 0, 10}},
        {"AngleY", RangeParam{50, 0, 85}},
        {"AngleZoomMin", RangeParam{50, 0, 85}},
        {"TargetOffset", Vector3Param{}},
        {"Spring", RangeParam{0, 0, 1}},
        {"DeadZone", Vector2Param{}},
    };
    const ParamSet set = Join({Zooming(), own, OrthographicZooming()});
    return {{"Default", set}, {"Interior", set}};
}

Config::Sets RTSConfig::DefaultSets() const {
    const ParamSet own{
        {"EnableRotation", BoolParam{true}},         {"DefaultAngleX", RangeParam{45, -180, 180}},
        {"RotationSpeed", RangeParam{8, 0, 10}},     {"GroundOffset", RangeParam{0, -100, 100}},
        {"AngleY", RangeParam{50, 0, 85}},           {"AngleZoomMin", RangeParam{50, 0, 85}},
        {"FollowTargetY", BoolParam{true}},          {"DraggingMove", BoolParam{true}},
        {"ScreenBorderMove", BoolParam{true}},       {"ScreenBorderOffset", RangeParam{10, 1, 500}},
        {"ScreenBorderSpeed", RangeParam{1, 0, 10}}, {"KeyMove", BoolParam{true}},
        {"MoveSpeed", RangeParam{1, 0, 10}},         {"MapCenter", Vector2Param{}},
        {"MapSize", Vector2Param{{100, 100}}},       {"SoftBorder", RangeParam{5, 0, 20}},
        {"DisableHorizontal", BoolParam{false}},     {"DisableVertical", BoolParam{false}},
        {"DragMomentum", RangeParam{1, 0, 3}},
    };
    return {{"Default", Join({Zooming(), own, OrthographicZooming()})}};
}

Config::Sets OrbitConfig::DefaultSets() const {
    // Each DragLimit vector holds the two ends for its axis, here -10 and 10.
    const ParamSet limits{
        {"DragLimits", BoolParam{false}},        {"DragLimitX", Vector2Param{{-10, 10}}},
        {"DragLimitY", Vector2Param{{-10, 10}}}, {"DragLimitZ", Vector2Param{{-10, 10}}},
        {"DisablePan", BoolParam{false}},        {"DisableZoom", BoolParam{false}},
        {"DisableRotation", BoolParam{false}},   {"TargetInterpolation", RangeParam{0.5f, 0, 1}},
    };
    // Zooming() is left out, so this set has a ZoomSpeed but no Distance or EnableZoom.
    return {{"Default", Join({FieldOfView(),
                              {{"ZoomSpeed", RangeParam{2, 0, 10}}},
                              RotationSpeeds(),
                              {{"PanSpeed", RangeParam{1, 0, 10}}},
                              TiltLimits(90, 90),
                              limits,
                              Perspective()})}};
}

Config::Sets LookAtConfig::DefaultSets() const {
    return {{"Default", Join({FieldOfView(), {{"InterpolateTarget", BoolParam{true}}}, Perspective()})}};
}

Config::Sets DebugConfig::DefaultSets() const {
    return {
        {"Default", Join({FieldOfView(), Perspective(), RotationSpeeds(), {{"MoveSpeed", RangeParam{0.5f, 0, 1}}}})}};
}

// LoadDefault looks up the default set and throws without it, so even this configuration must
// return one.
Config::Sets EmptyConfig::DefaultSets() const { return {{"Default", Perspective()}}; }

}  // namespace Game::Character
