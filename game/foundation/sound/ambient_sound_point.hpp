#pragma once

#include "engine/audio/speaker.hpp"
#include "engine/physics/listeners.hpp"

namespace engine {
class BoxCollider;
}

/// A zone of looping background sound. While a zone below it plays, it sinks to its minimum.
class AmbientSoundPoint final : public engine::Component, public engine::TriggerListener {
public:
    /// A sphere goes by the player's distance and stops at once; a box goes by its trigger and fades out.
    enum class ZoneType { Sphere, Box };

    /// One clip of the zone.
    struct AmbientPoint {
        static void Describe(engine::Type<AmbientPoint>& type);

        std::string Name;
        engine::Ref<engine::Sound> AmbientSound;
        float MaxVolume = 0;
        float MinVolume = 0;
        engine::Ref<engine::Speaker> AudioSource;
        float CurrentVolume = 0;
    };

    static void Describe(engine::Type<AmbientSoundPoint>& type);

    ZoneType CurrZoneType = ZoneType::Sphere;
    float SwitchingDistance = 10;
    engine::Vec3 BoxRect;
    engine::Ref<engine::Speaker> AmbiantPointPrefab;
    std::vector<AmbientPoint> AmbientPoints;
    engine::Color GizmosColor{0, 1, 1};
    bool IsPlaing = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

    void Init();
    void TakeSpeakers();
    engine::Routine Detect();
    bool CheckChildsPoints(float playerDistance) const;
    void PlayAll();
    void StopAll();
    /// One fade step; true once a clip has reached its target.
    bool Mute(bool mute);
    void ApplyVolumes();
    engine::Routine SoftStop();

    engine::Ref<engine::BoxCollider> BoxTrigger;
    bool muting = false;
    std::vector<engine::Ref<AmbientSoundPoint>> ambientSoundPoints;
    /// The game-sound volume.
    float currentVolume = 0;
    engine::RoutineHandle softStop;
};
