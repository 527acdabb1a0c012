#pragma once

#include "game/camera_input/config/config.hpp"

/// Building blocks for the sets that configurations have in code.
namespace Game::Character::DefaultParams {

/// `base` with these parameters replaced, or added at its end.
inline ParamSet With(ParamSet base, const ParamSet& changes) {
    for (const auto& [key, param] : changes) base[key] = param;
    return base;
}

inline ParamSet Perspective() { return {{"Orthographic", BoolParam{false}}}; }
inline ParamSet FieldOfView() { return {{"FOV", RangeParam{60, 20, 100}}}; }

inline ParamSet RotationSpeeds() {
    return {{"RotationSpeedX", RangeParam{8, 0, 10}}, {"RotationSpeedY", RangeParam{5, 0, 10}}};
}

inline ParamSet TiltLimits(float degrees, float sliderDegrees) {
    return {{"RotationYMax", RangeParam{degrees, 0, sliderDegrees}},
            {"RotationYMin", RangeParam{-degrees, -sliderDegrees, 0}}};
}

/// The parameters of all the parts, in order.
inline ParamSet Join(std::initializer_list<ParamSet> parts) {
    ParamSet all;
    for (const ParamSet& part : parts) all = With(std::move(all), part);
    return all;
}

}  // namespace Game::Character::DefaultParams
