/*
 * Builds clips from JSON and works out how far the root travels between two moments. Length and
 * looping are read first, because the tracks, the travel and the events are read against them.
 * Keyed tracks are turned into evenly spaced samples here, so that playing one needs no search for
 * keys. Channels get their numbers from one table, which grows as clips name new ones.
 */
#include "engine/animation/clip.hpp"

#include "engine/animation/json_record.hpp"
#include "engine/animation/key_curve.hpp"

namespace engine {
namespace {

using Kind = AnimationChannel::Kind;

constexpr float kKeyedSamplesPerSecond = 60;

// An id is the index of its channel, so entries are only ever appended. A deque keeps references
// to earlier channels valid while it grows at the end.
struct ChannelTable {
    std::deque<AnimationChannel> channels;
    std::map<std::pair<std::string, std::string>, int> ids;
};
PerRun<ChannelTable> channelTable;

Kind KindOf(const std::string& property) {
    if (property == "position") return Kind::Position;
    if (property == "rotation") return Kind::Rotation;
    if (property == "scale") return Kind::Scale;
    if (property == "active") return Kind::Active;
    const std::size_t dot = property.find('.');
    // Only the component's type is checked here. The member is looked up when a binding is made.
    if (dot == std::string::npos || !TypeInfo::Named(property.substr(0, dot))) {
        throw Error("neither a part of the pose nor a member of a known component");
    }
    return Kind::Member;
}

Vec4 ReadValue(const Json& json) {
    // A single number or bool fills all four places, so a binding finds it in the first, whatever
    // it drives.
    if (json.IsBool()) return Vec4(json.AsBool());
    if (json.IsNumber()) return Vec4(json.AsFloat());
    if (json.IsString()) {
        const Color color = Pack::ColorNamed(json.AsString());
        return {color.r, color.g, color.b, color.a};
    }
    return NumbersOver({}, json);
}

/// Samples `[[seconds, value], ...]`.
AnimationTrack ReadKeys(const Json::Array& keys, const AnimationClip& clip) {
    if (keys.empty()) throw Error("a track needs a key");
    AnimationTrack track;
    std::array<KeyCurve, 4> curves;
    for (const Json& key : keys) {
        const Json& value = key.AsArray().at(1);
        track.stepped = value.IsBool();
        for (int axis = 0; axis < 4; ++axis) {
            curves[axis].Add(key.AsArray()[0].AsFloat(), ReadValue(value)[axis]);
            curves[axis].SetLoops(clip.Loops());
        }
    }

    // A clip of half a second gets 30 spans and so 31 samples. A single key needs just one sample.
    const int spans = keys.size() == 1 ? 0 : CeilToInt(clip.Seconds() * kKeyedSamplesPerSecond);
    float heldKeyTime = 0;
    for (int sample = 0, nextKey = 0; sample <= spans; ++sample) {
        // The last sample falls exactly on the clip's end. This case also keeps a track without
        // spans from dividing by zero.
        const float time = sample == spans ? clip.Seconds() : clip.Seconds() * sample / spans;
        // Moves on to the latest key at or before this time. It never goes back, so it relies on
        // keys in rising order of time.
        for (; nextKey < Count(keys) && keys[nextKey].AsArray()[0].AsFloat() <= time; ++nextKey) {
            heldKeyTime = keys[nextKey].AsArray()[0].AsFloat();
        }
        Vec4& value = track.samples.emplace_back();
        // A stepped track asks the curve at the key's own time, since between keys the curve could
        // give a blend.
        for (int axis = 0; axis < 4; ++axis) value[axis] = curves[axis].At(track.stepped ? heldKeyTime : time);
    }
    return track;
}

/// Reads `{"width": 3, "samples": [x, y, z, x, y, z, ...]}`.
AnimationTrack ReadSamples(const Json& json) {
    const JsonRecord record(json, {"width", "samples"});
    const int width = ToInt(record.Number("width"));
    const auto numbers = record.List("samples");
    // The width must divide the count, or the last sample would be left incomplete.
    if (width < 1 || width > 4 || numbers.empty() || Count(numbers) % width != 0) throw Error("uneven samples");
    AnimationTrack track;
    track.samples.resize(numbers.size() / width);
    for (int index = 0; index < Count(numbers); ++index) {
        // With a width of 3, number 4 goes to sample 1, axis 1.
        track.samples[index / width][index % width] = numbers[index].AsFloat();
    }
    return track;
}

AnimationTrack ReadTrack(const Json& json, const AnimationClip& clip) {
    return json.IsArray() ? ReadKeys(json.AsArray(), clip) : ReadSamples(json);
}

/// Neighbours are put in the same hemisphere, so that they can be blended number by number.
void EulerToQuaternions(std::vector<Vec4>& samples) {
    Vec4 previous(0, 0, 0, 1);
    for (Vec4& sample : samples) {
        sample = ToChannelValue(FromEuler(Vec3(sample)));
        // A quaternion and its negative are the same rotation, but blending between opposite signs
        // would pass through wrong ones.
        if (glm::dot(sample, previous) < 0) sample = -sample;
        previous = sample;
    }
}

AnimationTrack ReadChannel(int channel, const Json& json, const AnimationClip& clip) {
    AnimationTrack track = ReadTrack(json, clip);
    track.channel = channel;
    // Comes after the sampling, so keys are interpolated as Euler angles and only the results
    // become quaternions.
    if (AnimationChannel::WithId(channel).kind == Kind::Rotation) EulerToQuaternions(track.samples);
    return track;
}

AnimationEvent ReadEvent(const Json::Array& parts, float clipSeconds) {
    AnimationEvent event{parts.at(0).AsFloat(), parts.at(1).AsString(), parts.size() > 2 ? parts[2] : Json()};
    // Both ends count as inside, so an event may sit exactly on the clip's last moment.
    if (event.seconds < 0 || event.seconds > clipSeconds) throw Error("\"{}\" lies outside the clip", event.method);
    return event;
}

std::unique_ptr<AnimationClip> LoadClip(const std::string& path) {
    return AnimationClip::FromJson(Pack::ReadJson(path + ".json"));
}

}  // namespace

int AnimationChannel::IdOf(const std::string& object, const std::string& property) {
    // Throws for an unknown property before anything is entered in the table.
    const Kind kind = KindOf(property);
    // The count is the next free index. It is stored only for a new pair; a known one keeps its
    // number.
    const auto [entry, added] = channelTable->ids.try_emplace({object, property}, Count(channelTable->channels));
    if (added) channelTable->channels.push_back({object, property, kind});
    return entry->second;
}

const AnimationChannel& AnimationChannel::WithId(int id) { return channelTable->channels.at(id); }

DESCRIBE(AnimationClip) {
    type.LoadedBy<LoadClip>();
    GETTERS(Seconds, Loops);
}

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const Json& json) {
    const JsonRecord record(json, {"$type", "seconds", "loop", "tracks", "travel", "events"});
    auto clip = std::make_unique<AnimationClip>();
    clip->seconds_ = record.Number("seconds", 1);
    clip->loops_ = record.Flag("loop");
    // Must come before the tracks, whose sampling relies on a positive length.
    if (clip->seconds_ <= 0) throw Error("a clip must take some time");

    for (const Json::Member& object : record.Members("tracks")) {
        for (const Json::Member& property : object.second.AsObject()) {
            Within(object.first + ": " + property.first, [&] {
                const int channel = AnimationChannel::IdOf(object.first, property.first);
                clip->tracks_.push_back(ReadChannel(channel, property.second, *clip));
            });
        }
    }
    if (const Json* travel = record.Find("travel")) clip->travel_ = ReadTrack(*travel, *clip);
    for (const Json& event : record.List("events")) clip->events_.push_back(ReadEvent(event.AsArray(), clip->seconds_));
    return clip;
}

Vec4 AnimationClip::Travel(float fromPasses, float toPasses) const {
    if (travel_.samples.empty()) return {};
    // Counts the ends of the clip that were crossed, negative when playing backwards. A clip that
    // does not loop stops at its end and has none.
    const float laps = loops_ ? std::floor(toPasses) - std::floor(fromPasses) : 0;
    const Vec4 lap = travel_.samples.back() - travel_.samples.front();
    // With a steady 2 metres a lap, going from 0.75 to 1.25 passes gives 0.5 - 1.5 + 2 = 1 metre.
    // Without the lap it would seem to jump back.
    return travel_.At(Phase(toPasses)) - travel_.At(Phase(fromPasses)) + lap * laps;
}

}  // namespace engine
