#pragma once

#include "engine/audio/sound.hpp"

namespace engine {

/// Plays sounds from its object's place: one clip that can loop and seek, and any number of one-shots over it.
///
/// Playing follows the unscaled clock, with or without a sound device. Disabling stops everything, and a speaker that
/// is not live ignores requests to play. The public fields may be written at any time.
class Speaker final : public Component {
public:
    static void Describe(Type<Speaker>& type);

    float Volume = 1;
    /// The speed of playing, also of the one-shots. At 0 and below the sound stands still.
    float Pitch = 1;
    bool Loop = false;
    /// Goes on playing unheard.
    bool Muted = false;
    bool PlayOnEnable = false;
    /// 0 sounds the same everywhere; 1 comes from its place and fades with distance.
    float Spatial = 1;
    /// Full volume within this many metres.
    float NearDistance = 8;
    /// Silent beyond this many metres.
    float FarDistance = 100;

    Ref<Sound> Clip() const { return clip_; }
    /// Another clip stops the one that is playing and rewinds.
    void SetClip(Ref<Sound> clip);

    /// Starts the clip from its beginning, or from where `Seek` put it while it was stopped.
    void Play() { PlayAfter(0); }
    /// Counts as playing while it waits.
    void PlayAfter(float seconds);
    /// Plays a sound once, over whatever else is playing, at `volume` times `Volume`. No sound does nothing.
    void PlayOnce(Ref<Sound> sound, float volume = 1);
    /// Ends the clip and the one-shots, and rewinds.
    void Stop();
    /// Whether the clip or a one-shot is under way.
    bool Playing() const { return !voices_.empty(); }

    /// Seconds into the clip.
    float Elapsed() const;
    void Seek(float seconds);

private:
    friend class Mixer;

    /// One sound under way.
    struct Voice {
        /// Tells the device which of its channels this is; a new one makes it start afresh.
        std::uint64_t id = 0;
        Ref<Sound> sound;
        bool oneShot = false;
        float volume = 1;
        double elapsed = 0;
        float delay = 0;
        /// Asked for in this frame, so none of the frame's time is its own.
        bool fresh = true;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Begin(Voice voice);
    void StopClip();
    void Advance(float seconds);
    bool Repeats(const Voice& voice) const { return Loop && !voice.oneShot; }

    Ref<Sound> clip_;
    float startSeconds_ = 0;
    std::vector<Voice> voices_;
};

/// Where the player hears from. Of several, the one enabled last counts; without any, only flat sound is heard.
class Ears final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Audio {

/// Scales everything that is heard, 0..1.
float MasterVolume();
void SetMasterVolume(float volume);

/// Plays a sound once at a point, from an object that is destroyed afterwards.
void PlayAt(Ref<Sound> sound, Vec3 position, float volume = 1);

}  // namespace Audio
}  // namespace engine
