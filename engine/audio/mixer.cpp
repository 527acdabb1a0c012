/*
 * Turns the playing speakers into the list of voices that the sound device should play. In the
 * sound phase, Update advances each playing speaker, and Collect works out the gain and direction
 * of its voices relative to the listener; the device then gets the whole list at once. The names
 * of begun sounds wait in a separate queue until TakeBegun empties it.
 */
#include "engine/audio/mixer.hpp"

namespace engine {
namespace {

/// The sounds begun that are remembered for `TakeBegun`.
constexpr std::size_t kBegunKept = 256;
/// Quieter voices are not worth a channel.
constexpr float kAudibleGain = 0.002f;
/// A sound nearer than this moves to the middle, so that it does not jump from ear to ear.
constexpr float kFullPanMetres = 2;

PerRun<Mixer> mixer;

const PhaseWork update{Phase::Sound, "sound", [] { mixer->Update(); }};
const PhaseWork silence{Phase::RunEnd, "sound", [] {
                            if (SoundDevice* device = SoundDevice::Current()) device->Reset();
                        }};

/// Halves with each doubling of the distance, and eases out to nothing at the far end.
float FallOff(float distance, float near, float far) {
    if (distance >= far) return 0;
    if (distance <= near) return 1;
    const float way = Fraction(near, far, distance);
    // With near 2, far 10 and distance 4, way is 0.25 and the result is 0.5 * 0.9375, about 0.47.
    return near / distance * (1 - way * way);
}

}  // namespace

Mixer& Mixer::Current() { return *mixer; }

void Mixer::Update() {
    SoundDevice* device = SoundDevice::Current();
    std::vector<HeardVoice> heard;
    for (Speaker* speaker : speakers) {
        if (!speaker->Playing()) continue;
        // Speakers advance without a device too, so their voices keep time either way.
        speaker->Advance(Time::UnscaledDelta());
        if (device) Collect(*speaker, heard);
    }
    if (device) device->Play(std::move(heard));
}

void Mixer::Began(const Sound& sound) {
    if (begun_.size() == kBegunKept) begun_.pop_front();
    begun_.push_back(sound.Name());
}

std::vector<std::string> Mixer::TakeBegun() {
    std::vector<std::string> taken(begun_.begin(), begun_.end());
    begun_.clear();
    return taken;
}

void Mixer::Collect(const Speaker& speaker, std::vector<HeardVoice>& heard) const {
    // Written as a negation so that a NaN pitch is refused too.
    if (speaker.Muted || !(speaker.Pitch > 0)) return;

    // Without a listener reach stays 0, which silences a fully spatial speaker but leaves one with
    // Spatial 0 at its full volume.
    float reach = 0;
    Vec3 direction = kForward;
    if (!ears.empty()) {
        const Object& head = ears.back()->Host();
        const Vec3 offset = head.DirectionToLocal(speaker.Host().Position() - head.Position());
        const float distance = Length(offset);
        reach = FallOff(distance, speaker.NearDistance, speaker.FarDistance);
        // At one metre, a fully spatial sound gets an equal blend of straight ahead and its true
        // direction.
        direction = Lerp(kForward, Normalized(offset), speaker.Spatial * Clamp01(distance / kFullPanMetres));
    }

    // Spatial 0.5 and reach 0.4 give a factor of 0.7.
    const float speakerGain = Clamp01(speaker.Volume) * Lerp(1, reach, speaker.Spatial) * masterVolume;
    for (const Speaker::Voice& voice : speaker.voices_) {
        const float gain = speakerGain * voice.volume;
        if (voice.delay > 0 || !(gain >= kAudibleGain)) continue;
        heard.push_back({.id = voice.id,
                         .sound = voice.sound.Get(),
                         .elapsed = static_cast<float>(voice.elapsed),
                         .gain = gain,
                         .pitch = speaker.Pitch,
                         .loop = speaker.Repeats(voice),
                         .direction = direction});
    }
}

float Audio::MasterVolume() { return mixer->masterVolume; }

void Audio::SetMasterVolume(float volume) { mixer->masterVolume = Clamp01(volume); }

}  // namespace engine
