/*
 * Lists for the engine's type descriptions which tuning values of the locomotion are exposed, the
 * second struct nesting the first three times, for the idle, aiming and flying-aim poses.
 */
#include "game/character/locomotion/locomotion_settings.hpp"

#include "engine/physics/collider.hpp"

namespace Game::Character {

DESCRIBE(LookAtWeights) { FIELDS(weight, bodyWeight, headWeight, clampWeight); }

DESCRIBE(AdvancedSettings) {
    FIELDS(stationaryTurnSpeed, movingTurnSpeed, crouchHeightFactor, FlyHeightFactor, autoTurnThresholdAngle,
           autoTurnSpeed, zeroFrictionMaterial, highFrictionMaterial, jumpRepeatDelayTime, runCycleLegOffset,
           GroundLayerMask, groundStickyEffect, IdlelookAtWeights, AimlookAtWeights, FlyAimlookAtWeights,
           DefaultSpeedMult, UnderWaterSpeedMult);
}

}  // namespace Game::Character
