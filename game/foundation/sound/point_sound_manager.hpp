#pragma once

#include "engine/audio/sound.hpp"
#include "game/foundation/services/service.hpp"

enum class TypeOfSound {
    None = -1,
    Explosion,
    hit,
    CarHit,
    CarHitHuman,
    CarHitCar,
    Klaxon,
    StrongCarHit,
    KickHumen,
    KickCar,
    KickObj,
    NormalLanding,
    HardLanding,
    RopeShoot,
    Mech,
    TransformationMain,
    GetAchievment,
    GetCollectionItem,
    Fail,
};

/// Plays one-shot sounds at world points through pooled speakers, at the game-sound volume.
class PointSoundManager final : public engine::Component {
public:
    /// A sound that can be asked for by its name or its kind.
    struct AudioClipConfig {
        static void Describe(engine::Type<AudioClipConfig>& type);

        std::string name;
        /// The template to play through instead of `pointSound`.
        engine::Ref<engine::Object> specificPointSound;
        engine::Ref<engine::Sound> clip;
        float volume = 0;
        TypeOfSound type = TypeOfSound::None;
    };

    static void Describe(engine::Type<PointSoundManager>& type);
    /// Logs an error and gives none when the scene has no manager.
    static engine::Ref<PointSoundManager> Instance();

    /// One of the entries of this kind, at random.
    void PlaySoundAtPoint(engine::Vec3 position, TypeOfSound type);
    /// The last entry of this name.
    void PlaySoundAtPoint(engine::Vec3 position, const std::string& soundName);
    void PlaySoundAtPoint(engine::Vec3 position, engine::Ref<engine::Sound> clip, float soundVolume);
    void PlayCustomClipAtPoint(engine::Vec3 position, engine::Ref<engine::Sound> clip,
                               engine::Ref<engine::Object> specificPointSound = {});
    void Play3DSoundOnPoint(engine::Vec3 position, engine::Ref<engine::Sound> clip);
    void PlaySound(engine::Ref<engine::Sound> clip, engine::Vec3 position, float volume,
                   engine::Ref<engine::Object> specificPointSound = {});

    float CurrentVolume() const { return currentVolume; }

    engine::Ref<engine::Object> pointSound;
    engine::Ref<engine::Object> SamplePointSound3D;
    float Volume = 0;
    std::vector<AudioClipConfig> AudioClips;

private:
    void OnCreate() override;
    void Play(const AudioClipConfig& entry, engine::Vec3 position);

    float currentVolume = 0;
};
