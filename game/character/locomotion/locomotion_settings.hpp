#pragma once

#include "game/character/damage/attack_state.hpp"

namespace engine {
class Surface;
}

namespace Game::Character {

enum class AnimState { Move, MoveAim, Crouch, Death, Obstacle, Jump, WallClimb, GetInOutVehicle, Fly, FlyAim };

enum class RopeShootState { FlyStarting, DragStarting, Flying, Default };

/// What the hero is asked to do in one physics step.
struct MoveInput {
    /// The wanted move in world space, at most 1 long.
    engine::Vec3 camMove;
    /// The stick: x is right and y is forward.
    engine::Vec3 inputMove;
    engine::Vec3 lookPos;
    bool crouch = false;
    bool jump = false;
    bool die = false;
    bool reset = false;
    bool smoothAimRotation = false;
    bool aimTurn = false;
    bool sprint = false;
    bool shootRope = false;
    bool fly = false;
    ::AttackState AttackState{MeleeAttackState::None, RangedAttackState::None};
};

/// How much of the figure follows the look point.
struct LookAtWeights {
    static void Describe(engine::Type<LookAtWeights>& type);

    float weight = 1;
    float bodyWeight = 0.2f;
    float headWeight = 2.5f;
    float clampWeight = 0.5f;
};

/// The finer tuning of a hero's locomotion.
struct AdvancedSettings {
    static void Describe(engine::Type<AdvancedSettings>& type);

    /// Degrees a second for each radian that is left to turn.
    float stationaryTurnSpeed = 180;
    float movingTurnSpeed = 360;
    float crouchHeightFactor = 0.6f;
    float FlyHeightFactor = 1.2f;
    /// A hero at rest turns after a look point that is further round than this.
    float autoTurnThresholdAngle = 100;
    float autoTurnSpeed = 2;
    engine::Ref<engine::Surface> zeroFrictionMaterial;
    engine::Ref<engine::Surface> highFrictionMaterial;
    float jumpRepeatDelayTime = 0.25f;
    float runCycleLegOffset = 0.2f;
    engine::LayerMask GroundLayerMask;
    float groundStickyEffect = 1;
    LookAtWeights IdlelookAtWeights;
    LookAtWeights AimlookAtWeights;
    LookAtWeights FlyAimlookAtWeights;
    /// A transformer's pace on land and under water.
    float DefaultSpeedMult = 1;
    float UnderWaterSpeedMult = 0.5f;
};

}  // namespace Game::Character
