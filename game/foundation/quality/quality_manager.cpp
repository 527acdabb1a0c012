/*
 * Graphics and traffic settings are kept in the profile and carried from there to the renderer,
 * the camera and the running traffic. A choice of level ends in SetQuality, which stores the
 * settings at once and then signals updateQuality. With applyNow, the preset, fog and camera
 * change later, in a callback behind the waiting panel. View distance and traffic counts are
 * clamped when read, so an out-of-range profile entry does not reach those who ask for them here.
 */
#include "game/foundation/quality/quality_manager.hpp"

#include "engine/render/atmosphere.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/quality.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/city/spawning/traffic_slider.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/props/underwater_effect.hpp"
#include "game/foundation/quality/waiting_panel_controller.hpp"

using namespace engine;
using Game::Traffic::TrafficManager;

namespace Game::GlobalComponent::Quality {
namespace {

struct Level {
    int index;
    int farClip;
    int shaderDetail;
};

constexpr Level kLevels[] = {{QualityManager::LowQualityLevelIndex, 180, 600},
                             {QualityManager::MidQualityLevelIndex, 250, 700},
                             {QualityManager::HighQualityLevelIndex, 450, 800},
                             {QualityManager::UltraQualityLevelIndex, 650, 900}};

constexpr int kMinCount = 3;
constexpr int kMaxCount = 10;
constexpr int kDefaultCount = 5;
constexpr const char* kVehiclesKey = "MaxCountVehicles";
constexpr const char* kPedestriansKey = "MaxCountPedestrians";

// An index without a row falls back to the first one, Low, so the caller gets usable numbers
// whatever the profile holds. Index 8 gives a view distance of 450 and a shader detail of 800.
const Level& LevelOf(int index) {
    const auto found =
        std::find_if(std::begin(kLevels), std::end(kLevels), [&](const Level& level) { return level.index == index; });
    return found == std::end(kLevels) ? kLevels[0] : *found;
}

// A missing entry gives 5, and a stored 50 is read as 10.
int StoredCount(const char* key) { return Clamp(BaseProfile::ResolveValue(key, kDefaultCount), kMinCount, kMaxCount); }

/// The running traffic takes the count that is stored: beyond its range it would empty the city or flood the pools.
void SetCount(const char* key, int TrafficManager::*liveMaximum, int count) {
    count = Clamp(count, kMinCount, kMaxCount);
    BaseProfile::StoreValue(count, key);
    Traffic::TrafficSlider::UpdteValue();
    // The member pointer selects vehicles or pedestrians. Without a registered traffic manager the
    // count just stays in the profile.
    if (const auto traffic = Service<TrafficManager>::Registered()) (*traffic).*liveMaximum = count;
}

// Needs a camera manager with a view camera, unlike the calls that only store a value.
void SetCameraFarClip(int metres) {
    Character::CameraManager::Instance()->ViewCamera->FarClip = static_cast<float>(metres);
}

}  // namespace

DESCRIBE(QualityManager) { GETTERS(QualityLvl, QualityLevel, FarClipPlane, CountVehicles, CountPedestrians); }

void QualityManager::ChangeQuality(QualityLvls level, bool applyNow) {
    // High is 2 in the enum and becomes 6 + 2 = 8, so the enum and the preset indices must keep
    // the same order without gaps.
    ChangeQuality(LowQualityLevelIndex + static_cast<int>(level), applyNow);
}

void QualityManager::ChangeQuality(int index, bool applyNow) {
    SetQuality(LevelOf(index).index, LevelOf(index).farClip, applyNow);
}

void QualityManager::SetQuality(int index, int farClip, bool applyNow) {
    if (applyNow) {
        // Both numbers are captured by value because this function has returned by the time the
        // callback runs.
        WaitingPanelController::Instance()->StartWaiting([index, farClip] {
            RenderQuality::UsePreset(LevelOf(index).index);
            // ChangeFog takes the level and the distance from the profile. The callback waits for
            // later frames, so the stores below have been made by then.
            ChangeFog(false);
            SetCameraFarClip(farClip);
        });
    }
    ChangeTrafficDensity(index);
    BaseProfile::StoreValue(index, EnumName(SystemSettingsList::QualityLevel));
    // Reads the level back from the profile, so it has to follow the store above.
    ApplyShaderLOD();
    // Stored before the signal, because the listening slider reads the distance when it refreshes.
    SetFarClipPlane(farClip);
    (*updateQuality)();
}

// The underwater look gives the fog back first, so that it takes the new fog when it comes back under water.
void QualityManager::ChangeFog(bool disable) {
    Atmosphere& atmosphere = Atmosphere::Current();
    if (const auto underwater = UnderwaterEffect::Instance()) underwater->DisableEffect();
    atmosphere.Fog = !disable && QualityLevel() != LowQualityLevelIndex;
    if (!atmosphere.Fog) return;
    // Fog begins at a quarter of the view distance, in whole numbers: 250 gives 62. It is complete
    // at the far plane, which hides the edge where objects are cut off.
    const int start = FarClipPlane() / 4;
    atmosphere.FogStart = static_cast<float>(start);
    atmosphere.FogEnd = static_cast<float>(FarClipPlane());
}

void QualityManager::ChangeCameraCliping(float farClip) {
    SetCameraFarClip(ToInt(farClip));
    // The distance must be stored before ChangeFog, which reads it from the profile.
    SetFarClipPlane(ToInt(farClip));
    ChangeFog(false);
}

void QualityManager::ChangeTrafficDensity(int index) {
    const bool low = index == LowQualityLevelIndex;
    // Leaving Low does not bring earlier counts back: a stored 8 becomes 3 on Low and is read as 3
    // on the next level.
    const int vehicles = low ? kMinCount : CountVehicles();
    SetCountPedestrians(low ? kMinCount : CountPedestrians());
    SetCountVehicles(vehicles);
}

void QualityManager::SetCountPedestrians(int count) {
    SetCount(kPedestriansKey, &TrafficManager::MaxCountPedestrians, count);
}
void QualityManager::SetCountVehicles(int count) { SetCount(kVehiclesKey, &TrafficManager::MaxCountVehicles, count); }
void QualityManager::ApplyShaderLOD() { RenderQuality::Current().ShaderDetail = LevelOf(QualityLevel()).shaderDetail; }

// Passing through LevelOf turns an unknown stored level into Low instead of a value outside the
// enum.
QualityLvls QualityManager::QualityLvl() {
    return static_cast<QualityLvls>(LevelOf(QualityLevel()).index - LowQualityLevelIndex);
}
int QualityManager::QualityLevel() {
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::QualityLevel), LowQualityLevelIndex);
}

// SetFarClipPlane stores what it is given, so the range is enforced here: a stored 900 is read as
// 650.
int QualityManager::FarClipPlane() {
    return Clamp(BaseProfile::ResolveValue(EnumName(SystemSettingsList::FarClipPlane), MinFarClipPlane),
                 MinFarClipPlane, MaxFarClipPlane);
}

void QualityManager::SetFarClipPlane(int metres) {
    BaseProfile::StoreValue(metres, EnumName(SystemSettingsList::FarClipPlane));
}
int QualityManager::CountVehicles() { return StoredCount(kVehiclesKey); }
int QualityManager::CountPedestrians() { return StoredCount(kPedestriansKey); }

}  // namespace Game::GlobalComponent::Quality
