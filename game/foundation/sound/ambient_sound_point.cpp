/*
 * Fades a zone's clips in and out by where the player is. Half a second after the start, Init
 * gathers the zones below, takes one pooled speaker per clip and starts Detect, which measures the
 * player's distance twice a second. A sphere starts and stops there; a box is started and faded
 * out by its trigger. Both share IsPlaing, which lets OnFrame move the volumes, while softStop
 * holds a box's running fade so that a new entry can cancel it.
 */
#include "game/foundation/sound/ambient_sound_point.hpp"

#include "engine/physics/collider.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sound/sound_manager.hpp"

using namespace engine;

namespace {

constexpr const char* AmbiantSoundLayerName = "AmbiantSound";
constexpr const char* PointsParetName = "AudioSorses";
constexpr float MuteLerpSpeed = 0.5f;
constexpr float DetectTimeOut = 0.5f;
/// Beyond this share of its reach, a zone sinks to its minimum.
constexpr float MuteLerpSensitivity = 0.9f;
/// Metres beyond its reach within which a box's trigger is on.
constexpr float SwithOfset = 20;
constexpr float kVolumeTolerance = 0.001f;

}  // namespace

DESCRIBE(AmbientSoundPoint::AmbientPoint) {
    FIELDS(Name, AmbientSound, MaxVolume, MinVolume);
    STATE(AudioSource, CurrentVolume);
}

DESCRIBE(AmbientSoundPoint) {
    FIELDS(CurrZoneType, SwitchingDistance, BoxRect, AmbiantPointPrefab, AmbientPoints, GizmosColor);
    STATE(IsPlaing);
}

void AmbientSoundPoint::OnStart() {
    After(DetectTimeOut, &AmbientSoundPoint::Init);
    currentVolume = SoundManager::instance().GetSoundValue();
    SoundManager::instance().GameSoundChanged.Add(this, "volume", [this](float value) { currentVolume = value; });
}

void AmbientSoundPoint::Init() {
    ambientSoundPoints = FindAllInChildren<AmbientSoundPoint>();
    Host().SetLayer(Layers::Named(AmbiantSoundLayerName));
    TakeSpeakers();
    if (CurrZoneType == ZoneType::Box) {
        BoxTrigger = Host().Add<BoxCollider>([&](BoxCollider& box) {
            box.SetSize(BoxRect);
            box.SetIsTrigger(true);
        });
        // A box's reach is the mean of its sides: 30 by 10 by 20 gives 20, so its trigger is on
        // within 40 and it sinks to its minimum beyond 18.
        SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
    }
    // Started last, because Detect uses the speakers and the trigger made above.
    Start(Detect());
}

void AmbientSoundPoint::TakeSpeakers() {
    const Ref<Object> pointsParent = Host().Root()->FindChild(PointsParetName);
    for (int index = 0; AmbientPoint & point : AmbientPoints) {
        point.AudioSource =
            Game::GlobalComponent::PoolManager::Instance()->GetFromPool(AmbiantPointPrefab, Host().Position());
        point.AudioSource->Host().SetParent(pointsParent);
        point.AudioSource->Host().SetName(fmt::format("{}_{}", Host().Name(), index++));
        point.AudioSource->SetClip(point.AmbientSound);
        point.AudioSource->FarDistance = SwitchingDistance;
        // Starting at the minimum makes the first play fade in.
        point.CurrentVolume = point.MinVolume;
    }
    ApplyVolumes();
}

Routine AmbientSoundPoint::Detect() {
    for (;; co_await Seconds(DetectTimeOut)) {
        const auto player = Game::Character::PlayerInteractionsManager::Instance();
        // `continue` still passes the wait in the loop's header, so a missing player is looked for
        // again after half a second.
        if (!player || !player->Player()) continue;
        const float distance = Distance(Host().Position(), player->GetPlayerPosition());
        if (CurrZoneType == ZoneType::Box) {
            const bool near = distance < SwitchingDistance + SwithOfset;
            BoxTrigger->SetEnabled(near);
            // A trigger that is switched off reports no exit, as after a teleport.
            if (!near && std::exchange(IsPlaing, false)) softStop = Start(SoftStop());
        } else if (distance < SwitchingDistance && !IsPlaing) {
            PlayAll();
        } else if (distance > SwitchingDistance && IsPlaing) {
            StopAll();
        }
        muting = CheckChildsPoints(distance);
    }
}

bool AmbientSoundPoint::CheckChildsPoints(float playerDistance) const {
    const auto playsInside = [this](const Ref<AmbientSoundPoint>& zone) {
        // A zone found in its own list must not count, or it would mute itself by playing.
        return zone.Get() != this && zone->IsPlaing;
    };
    return playerDistance > MuteLerpSensitivity * SwitchingDistance ||
           std::any_of(ambientSoundPoints.begin(), ambientSoundPoints.end(), playsInside);
}

void AmbientSoundPoint::OnTriggerBegin(Collider&) {
    // An unfinished fade would go on to stop the speakers of the zone just entered again.
    softStop.Stop();
    if (!IsPlaing) PlayAll();
}

void AmbientSoundPoint::OnTriggerEnd(Collider&) {
    // Clearing the flag first keeps OnFrame from working against the fade, and a second exit from
    // starting another.
    if (std::exchange(IsPlaing, false)) softStop = Start(SoftStop());
}

void AmbientSoundPoint::OnFrame() {
    if (IsPlaing) Mute(muting);
}

void AmbientSoundPoint::PlayAll() {
    IsPlaing = true;
    for (const AmbientPoint& point : AmbientPoints) {
        // A speaker still sounding from a cancelled fade carries on instead of starting its clip
        // anew.
        if (!point.AudioSource->Playing()) point.AudioSource->Play();
    }
}

void AmbientSoundPoint::StopAll() {
    IsPlaing = false;
    for (const AmbientPoint& point : AmbientPoints) point.AudioSource->Stop();
}

// The clips after the first that has arrived are not moved in this step.
bool AmbientSoundPoint::Mute(bool mute) {
    const bool reached = std::any_of(AmbientPoints.begin(), AmbientPoints.end(), [&](AmbientPoint& point) {
        // Each step covers a share of the gap that is left: a frame of 0.02 s gives 0.01, so 1
        // falling to 0 goes to 0.99, then 0.9801. It only nears the target, hence the tolerance
        // below.
        point.CurrentVolume =
            Lerp(point.CurrentVolume, mute ? point.MinVolume : point.MaxVolume, Time::Delta() * MuteLerpSpeed);
        const float heard = currentVolume * point.CurrentVolume;
        return mute ? heard <= point.MinVolume + kVolumeTolerance : heard >= point.MaxVolume - kVolumeTolerance;
    });
    ApplyVolumes();
    return reached;
}

void AmbientSoundPoint::ApplyVolumes() {
    for (const AmbientPoint& point : AmbientPoints) point.AudioSource->Volume = currentVolume * point.CurrentVolume;
}

Routine AmbientSoundPoint::SoftStop() {
    while (!Mute(true)) co_await NextFrame();
    StopAll();
}
