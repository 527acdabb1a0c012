#pragma once

#include "engine/audio/speaker.hpp"
#include "game/foundation/pools/initable.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace Game::Vehicle {

/// Howls, flashes and blinks on the map for as long as a police vehicle has its seated driver.
class PoliceSiren final : public engine::Component, public GlobalComponent::IInitable {
public:
    static void Describe(engine::Type<PoliceSiren>& type);

    void Init() override;
    void DeInit() override;

    engine::Ref<engine::Object> BlueLight;
    engine::Ref<engine::Object> RedLight;
    engine::Ref<engine::Object> BlueMark;
    engine::Ref<engine::Object> RedMark;
    /// Seconds.
    float ChangeLightTime = 0.5f;
    engine::Ref<engine::Speaker> SirenAudioSource;
    engine::Ref<engine::Sound> SirenSound;

private:
    void OnCreate() override;
    void OnStep() override;
    void InitDummyDriver();
    void SwitchLights();
    engine::Routine BlinkMarks();

    bool working = false;
    bool activeRedLight = false;
    bool activeRedMark = false;
    SlowUpdateProc slowUpdateProc{[this] { SwitchLights(); }, ChangeLightTime};
};

}  // namespace Game::Vehicle
