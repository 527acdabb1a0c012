#pragma once

#include <algorithm>
#include <cmath>

/// Blends of numbers or vectors along a curve of `t`, which is not clamped.
namespace Game::Character::Utils::Interpolation {

template <class T>
T Lerp(T a, T b, float t) {
    return a * (1 - t) + b * t;
}

/// Eases in and out.
template <class T>
T LerpS(T a, T b, float t) {
    return Interpolation::Lerp(a, b, 3 * t * t - 2 * t * t * t);
}

/// Sets off at once and eases out.
template <class T>
T LerpS2(T a, T b, float t) {
    return Interpolation::Lerp(a, b, t + t * t - t * t * t);
}

/// `LerpS2` the other way: from `b` to `a`.
template <class T>
T LerpS3(T a, T b, float t) {
    return Interpolation::Lerp(a, b, 1 - t - t * t + t * t * t);
}

inline float LerpExpN(float a, float b, float t, float n) { return Lerp(a, b, std::pow(t, n)); }

/// From `start` by `change` as `time` runs to `duration`.
inline float EaseInOutCubic(float time, float start, float change, float duration) {
    const float halves = time / (duration / 2);
    const float eased = halves < 1 ? std::pow(halves, 3.0f) : std::pow(halves - 2, 3.0f) + 2;
    return start + change / 2 * eased;
}

/// From `y1` to `y2`, bent by their neighbours.
inline float Cubic(float y0, float y1, float y2, float y3, float t) {
    const float a0 = y3 - y2 - y0 + y1;
    return ((a0 * t + (y0 - y1 - a0)) * t + (y2 - y0)) * t + y1;
}

/// From `p1` to `p2` along the spline through all four.
template <class T>
T CatmullRom(T p0, T p1, T p2, T p3, float t) {
    const T cubic = p3 - p0 + (p1 - p2) * 3.0f;
    const T square = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
    return p1 + ((cubic * t + square) * t + (p2 - p0)) * (t / 2);
}

/// The step to take, not the place that it leads to.
inline float InterpolateTowards(float previous, float next, float speed, float seconds) {
    return next >= 0 ? std::min(next - previous, speed * seconds) : std::max(next - previous, -speed * seconds);
}

}  // namespace Game::Character::Utils::Interpolation
