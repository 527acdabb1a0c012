/*
 * Checks the water on each physics step and, at the slower pace of slowUpdateProc, whether the
 * character is deep enough to drown.
 */
#include "game/character/sensors/character_water_sensor.hpp"

#include "game/character/damage/hit_entity.hpp"

namespace Game::Character {

DESCRIBE(CharacterWaterSensor) { FIELDS(DepthForDrowning); }

void CharacterWaterSensor::Init(engine::Ref<HitEntity> hitEntity) {
    Init();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::OnStep() {
    CheckSurface();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterWaterSensor::CheckDrowning() {
    if (!currentHitEntity) return;
    // With a depth of 1.6 and water at 10, a character at 8.5 is clear (10.1) and one at 8.3
    // drowns (9.9).
    if (currentHitEntity->Host().Position().y + DepthForDrowning > waterHeight) {
        currentHitEntity->IsInWater = false;
    } else {
        currentHitEntity->Drowning(waterHeight - DepthForDrowning, 1);
    }
}

}  // namespace Game::Character
