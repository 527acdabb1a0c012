#pragma once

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

}  // namespace Game::Character::Utils::Interpolation
