/*
 * Keeps each speaker's voices, at most one for the clip and the rest one-shots, and moves them
 * through time. Every start goes through `Begin`; `Advance` adds time and drops the voices that
 * have ended. Speakers and ears stand in the mixer's lists only while enabled.
 */
#include "engine/audio/speaker.hpp"

#include "engine/audio/mixer.hpp"

namespace engine {
namespace {

/// More one-shots than this on one speaker push out the oldest.
constexpr std::size_t kMaxVoicesPerSpeaker = 12;

/// Destroys its object once the speaker beside it has fallen silent.
class PassingSound final : public Component {
    void OnFrame() override {
        if (!Find<Speaker>()->Playing()) Host().Destroy();
    }
};

}  // namespace

REGISTER_TYPE(PassingSound);
REGISTER_TYPE(Ears);

DESCRIBE(Speaker) {
    type.Field("Clip", &Speaker::clip_);
    FIELDS(Volume, Pitch, Loop, Muted, PlayOnEnable, Spatial, NearDistance, FarDistance);
    GETTERS(Playing, Elapsed);
    METHODS(Play, Stop, Seek);
    // The described method takes the sound alone, so the default volume applies.
    type.Method(
        "PlayOnce", +[](Speaker& self, Ref<Sound> sound) { self.PlayOnce(sound); });
}

void Speaker::OnEnable() {
    Mixer::Current().speakers.push_back(this);
    if (PlayOnEnable) Play();
}

void Speaker::OnDisable() {
    Stop();
    std::erase(Mixer::Current().speakers, this);
}

void Speaker::SetClip(Ref<Sound> clip) {
    if (clip == clip_) return;
    StopClip();
    clip_ = clip;
}

void Speaker::PlayAfter(float seconds) {
    // Copied first, because `StopClip` rewinds `startSeconds_` to 0.
    const float start = startSeconds_;
    StopClip();
    Begin({.sound = clip_, .elapsed = start, .delay = seconds});
}

void Speaker::PlayOnce(Ref<Sound> sound, float volume) { Begin({.sound = sound, .oneShot = true, .volume = volume}); }

void Speaker::Begin(Voice voice) {
    if (!voice.sound || !Live()) return;
    // Voices are appended, so the first one-shot is the oldest. As at most one voice is the clip,
    // a full list always has one to remove.
    if (voices_.size() >= kMaxVoicesPerSpeaker) voices_.erase(std::ranges::find(voices_, true, &Voice::oneShot));
    Mixer& mixer = Mixer::Current();
    // Counting up first makes 1 the lowest id, since 0 marks a free channel.
    voice.id = ++mixer.lastVoiceId;
    mixer.Began(*voice.sound);
    voices_.push_back(voice);
}

void Speaker::Stop() {
    StopClip();
    voices_.clear();
}

void Speaker::StopClip() {
    std::erase_if(voices_, [](const Voice& voice) { return !voice.oneShot; });
    startSeconds_ = 0;
}

// While the clip is stopped, this is where the next `Play` will begin.
float Speaker::Elapsed() const {
    const auto voice = std::ranges::find(voices_, false, &Voice::oneShot);
    return voice == voices_.end() ? startSeconds_ : static_cast<float>(voice->elapsed);
}

void Speaker::Seek(float seconds) {
    startSeconds_ = clip_ ? Clamp(seconds, 0, clip_->Seconds()) : 0;
    if (const auto voice = std::ranges::find(voices_, false, &Voice::oneShot); voice != voices_.end()) {
        // A clip under way is replaced by a new voice, whose new id makes the device start at the
        // new place. What is left of its delay is kept.
        PlayAfter(voice->delay);
    }
}

void Speaker::Advance(float seconds) {
    for (Voice& voice : voices_) {
        if (std::exchange(voice.fresh, false)) continue;
        if (voice.delay > 0) {
            voice.delay -= seconds;
        } else if (Pitch > 0) {
            voice.elapsed += seconds * Pitch;
        }
        const float length = voice.sound->Seconds();
        // A looping clip never reaches its length, so it is not removed below: in a clip of 3
        // seconds, 3.25 becomes 0.25. A sound of no length skips the division and ends.
        if (Repeats(voice) && length > 0) voice.elapsed = std::fmod(voice.elapsed, length);
    }
    std::erase_if(voices_, [](const Voice& voice) {
        if (voice.elapsed < voice.sound->Seconds()) return false;
        if (SoundDevice* device = SoundDevice::Current()) device->LetFinish(voice.id);
        return true;
    });
}

void Ears::OnEnable() { Mixer::Current().ears.push_back(this); }

void Ears::OnDisable() { std::erase(Mixer::Current().ears, this); }

void Audio::PlayAt(Ref<Sound> sound, Vec3 position, float volume) {
    if (!sound) return;
    const Ref<Object> object = Object::Create("Sound " + sound->Name());
    object->SetPosition(position);
    object->Add<Speaker>()->PlayOnce(sound, volume);
    // Added once the sound has begun, because it destroys the object on the first frame that finds
    // the speaker silent.
    object->Add<PassingSound>();
}

}  // namespace engine
