#pragma once

#include "engine/engine.hpp"

namespace engine {

/// Something that clips can drive: a part of an object's pose, or a described value of it or of a component on it.
struct AnimationChannel {
    enum class Kind { Position, Rotation, Scale, Active, Member };

    /// The run's number for a channel, the same in every clip.
    static int IdOf(const std::string& object, const std::string& property);
    static const AnimationChannel& WithId(int id);

    /// "." for the animator's own object; else a name below it, and optionally a path from there.
    std::string object;
    /// "position", "rotation", "scale", "active" or "Component.Member".
    std::string property;
    Kind kind = Kind::Member;
};

/// Every channel's value is four numbers; a rotation's are those of its quaternion.
inline Vec4 ToChannelValue(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat ToRotation(Vec4 value) { return Normalized(Quat(value.w, value.x, value.y, value.z)); }

/// Values of up to four numbers, evenly spaced from the start of a clip to its end.
struct AnimationTrack {
    /// `phase` is 0..1. Rotations come out unnormalised.
    Vec4 At(float phase) const {
        const float place = phase * static_cast<float>(samples.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        if (index + 1 >= samples.size()) return samples.back();
        if (stepped) return samples[index];
        return samples[index] + (samples[index + 1] - samples[index]) * (place - static_cast<float>(index));
    }

    int channel = 0;
    bool stepped = false;
    std::vector<Vec4> samples;
};

/// A call that a clip makes on the animator's object as it passes a moment.
struct AnimationEvent {
    float seconds = 0;
    std::string method;
    Json argument;
};

/// A stretch of motion: tracks, events and the travel of the root.
class AnimationClip final : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);
    /// Throws for anything unknown.
    static std::unique_ptr<AnimationClip> FromJson(const Json& json);

    float Seconds() const { return seconds_; }
    bool Loops() const { return loops_; }
    const std::vector<AnimationTrack>& Tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }

    /// The place in the clip, 0..1, after this many passes.
    float Phase(float passes) const { return loops_ ? passes - std::floor(passes) : Clamp01(passes); }
    /// How far the root travels between two numbers of passes: metres along its own axes, and degrees of yaw in `w`.
    Vec4 Travel(float fromPasses, float toPasses) const;

private:
    float seconds_ = 0;
    bool loops_ = false;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
    AnimationTrack travel_;
};

}  // namespace engine
