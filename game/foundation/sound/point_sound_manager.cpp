/*
 * Turns a request by kind, by name or by clip into one pooled speaker at a point. The requests
 * meet in PlaySound, which takes the speaker, plays the clip once and books its return to the
 * pool. currentVolume, the game-sound volume times this manager's own Volume, scales the public
 * requests except a direct PlaySound, whose volume is used as given.
 */
#include "game/foundation/sound/point_sound_manager.hpp"

#include "engine/audio/speaker.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sound/sound_manager.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

DESCRIBE(PointSoundManager::AudioClipConfig) {
    FIELDS(name, specificPointSound, clip, volume).Field("type", &AudioClipConfig::type);
}

DESCRIBE(PointSoundManager) {
    FIELDS(pointSound, SamplePointSound3D, Volume, AudioClips);
    STATE(currentVolume);
}

Ref<PointSoundManager> PointSoundManager::Instance() {
    if (!Service<PointSoundManager>::Registered()) Log::Error("PointSoundManager is no initialized");
    return Service<PointSoundManager>::Registered();
}

void PointSoundManager::OnCreate() {
    Service<PointSoundManager>::RegisterFirst(this);
    currentVolume = SoundManager::instance().GetSoundValue() * Volume;
    SoundManager::instance().GameSoundChanged.Add(this, "volume",
                                                  [this](float value) { currentVolume = Volume * value; });
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, TypeOfSound type) {
    std::vector<const AudioClipConfig*> entries;
    for (const AudioClipConfig& entry : AudioClips) {
        if (entry.type == type) entries.push_back(&entry);
    }
    entries.empty() ? Log::Error("Wrong type") : Play(*Random().Pick(entries), position);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, const std::string& soundName) {
    const auto entry = std::find_if(AudioClips.rbegin(), AudioClips.rend(),
                                    [&](const auto& other) { return other.name == soundName; });
    // An entry without a clip is reported here like an unknown name, whereas a request by kind
    // drops it silently in PlaySound.
    entry == AudioClips.rend() || !entry->clip ? Log::Error("Wrong sound name") : Play(*entry, position);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, Ref<Sound> clip, float soundVolume) {
    PlaySound(clip, position, currentVolume * soundVolume);
}

void PointSoundManager::PlayCustomClipAtPoint(Vec3 position, Ref<Sound> clip, Ref<Object> specificPointSound) {
    PlaySound(clip, position, currentVolume, specificPointSound);
}

void PointSoundManager::Play3DSoundOnPoint(Vec3 position, Ref<Sound> clip) {
    PlaySound(clip, position, currentVolume, SamplePointSound3D);
}

void PointSoundManager::Play(const AudioClipConfig& entry, Vec3 position) {
    // With the game sound at 0.5, a Volume of 0.8 and an entry at 0.5, the clip plays at 0.2.
    PlaySound(entry.clip, position, currentVolume * entry.volume, entry.specificPointSound);
}

void PointSoundManager::PlaySound(Ref<Sound> clip, Vec3 position, float volume, Ref<Object> specificPointSound) {
    const auto pools = PoolManager::Instance();
    // Chosen once, because the exhaustion test and the request to the pool must name the same
    // prefab.
    const Ref<Object> prefab = specificPointSound ? specificPointSound : pointSound;
    // With a hundred sounds under way one more is not missed, and failing would abort whatever made it.
    if (!clip || pools->IsExhausted(prefab)) return;
    const auto speaker = pools->GetFromPool<Speaker>(prefab, position);
    speaker->PlayOnce(clip, volume);
    // The speaker is held for the clip's length, so that it does not go back while the sound is
    // under way.
    pools->ReturnToPoolWithDelay(speaker, clip->Seconds());
}
