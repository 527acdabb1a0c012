/*
 * Evaluates a cubic Hermite curve through its keys. At finds the two keys around a time and bends
 * the line between them by their tangents, which come from the slopes on either side.
 */
#include "engine/animation/key_curve.hpp"

#include "engine/core/log.hpp"

namespace engine {

void KeyCurve::Add(float time, float value) {
    // Equal times would make a span of 0, by which At and SlopeAfter divide.
    if (!keys_.empty() && time <= keys_.back().time) throw Error("the key at {} is out of order", time);
    keys_.push_back({time, value});
}

float KeyCurve::At(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    std::size_t key = 0;
    while (keys_[key + 1].time < time) ++key;
    const float span = keys_[key + 1].time - keys_[key].time;
    const float t = (time - keys_[key].time) / span;
    const float rise = keys_[key + 1].value - keys_[key].value;
    const float bow = (1 - t) * Tangent(key) - t * Tangent(key + 1);
    // With level tangents, keys 0 and 1 give 0.156 at t = 0.25.
    return keys_[key].value + rise * t * t * (3 - 2 * t) + bow * span * t * (1 - t);
}

float KeyCurve::SlopeAfter(std::size_t key) const {
    return (keys_[key + 1].value - keys_[key].value) / (keys_[key + 1].time - keys_[key].time);
}

float KeyCurve::Tangent(std::size_t key) const {
    const std::size_t last = keys_.size() - 1;
    if (!loops_ && (key == 0 || key == last)) return 0;
    // A loop's ends borrow the slope from the other end.
    const float before = SlopeAfter(key == 0 ? last - 1 : key - 1);
    const float after = SlopeAfter(key == last ? 0 : key);
    // The harmonic mean is at most twice the gentler slope, which rules out overshooting.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
