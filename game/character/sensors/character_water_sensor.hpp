/*
 * Declares a water sensor that is bound to one HitEntity through Init; until then its drowning
 * check does nothing.
 */
#pragma once

#include "game/character/sensors/water_sensor.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

class HitEntity;

namespace Game::Character {

/// Drowns a non-player character that is in over its head.
class CharacterWaterSensor final : public WaterSensor {
public:
    static void Describe(engine::Type<CharacterWaterSensor>& type);

    using WaterSensor::Init;
    void Init(engine::Ref<HitEntity> hitEntity);

    float DepthForDrowning = 1.6f;

private:
    static constexpr float slowUpdateTime = 0.25f;

    void OnStep() override;
    void CheckDrowning();

    engine::Ref<HitEntity> currentHitEntity;
    // The callback holds this sensor's address, so a copied or moved sensor would still call the
    // old one.
    SlowUpdateProc slowUpdateProc{[this] { CheckDrowning(); }, slowUpdateTime};
};

}  // namespace Game::Character
