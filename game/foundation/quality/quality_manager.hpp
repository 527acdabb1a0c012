#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::GlobalComponent::Quality {

enum class QualityLvls { Low, Mid, High, Ultra };

/// Keeps the quality level, the view distance and the traffic density in the profile, and applies them.
///
/// Without `applyNow` a change is only stored, and takes effect when the manager next starts; that needs no manager.
class QualityManager final : public engine::Component {
public:
    /// The renderer's presets.
    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;
    static constexpr int MinFarClipPlane = 180;
    static constexpr int MaxFarClipPlane = 650;

    static void Describe(engine::Type<QualityManager>& type);
    static engine::Ref<QualityManager> Instance() { return Service<QualityManager>::Required(); }

    static void ChangeQuality(QualityLvls level, bool applyNow);
    /// Any index but those above Low means Low.
    static void ChangeQuality(int index, bool applyNow);
    static void SetQuality(int index, int farClip, bool applyNow);
    static void ChangeFog(bool disable);
    static void ChangeCameraCliping(float farClip);
    /// Low overwrites the stored counts with their minimum.
    static void ChangeTrafficDensity(int index);
    /// The profile gets the count clamped, running traffic gets it as it is.
    static void SetCountPedestrians(int count);
    static void SetCountVehicles(int count);
    static void ApplyShaderLOD();

    static QualityLvls QualityLvl();
    static int QualityLevel();
    static int FarClipPlane();
    static void SetFarClipPlane(int metres);
    static int CountVehicles();
    static int CountPedestrians();

    /// After every change of the level.
    static inline engine::PerRun<engine::Signal<>> updateQuality;

private:
    void OnCreate() override { Service<QualityManager>::Register(this); }
    void OnStart() override { SetQuality(QualityLevel(), FarClipPlane(), true); }
};

}  // namespace Game::GlobalComponent::Quality
