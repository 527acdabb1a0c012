/*
 * Turns the player's input into the motion of a shark. OnFrame samples the axes and buttons, and
 * Bubbles turns the buttons into a thrust, a stamina cost and the look of the swimming. OnStep
 * then picks Swim or OutOfWater by the water sensor, and these move the rigid body. The pitch and
 * heading are kept as angles, which Swim writes to the body and OutOfWater reads back from it.
 */
#include "game/vehicles/shark/shark_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/effects/particles.hpp"
#include "engine/physics/body.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/player/player.hpp"
#include "game/character/sensors/water_sensor.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/shark/shark_specific.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using Character::Stats::StatsList;

/// Bubbles a second, and the speeds of the swimming animation: swimming, sprinting and drifting.
constexpr float kSwimBubbles = 35, kSprintBubbles = 75, kDriftBubbles = 1;
constexpr float kSwimPace = 1, kSprintPace = 2, kDriftPace = 0.1f;
/// The least stamina that a sprint needs.
constexpr float kSprintStamina = 5;
/// Degrees a step that a heading turn gains for each point of the player's acceleration.
constexpr float kTurnPerAcceleration = 1 / 5.0f;
constexpr float kLeastTurn = 2.5f;
/// Thrust for each point of the player's speed.
constexpr float kSpeedPerPoint = 5;
/// Metres a second squared that pull a leaping shark down and a little on.
constexpr Vec3 kLeap{0.5f, -10, 0.5f};
/// While the body's rotation has less of a roll about x, its nose follows its flight.
constexpr float kNoseFollowsBelow = 0.5f;
constexpr const char* kPaceParameter = "SpeedMultipler";

float Axis(const char* name, const char* second) {
    const float value = Controls::GetAxis(name);
    // The second axis counts when the first reads exactly zero, so the two are never added
    // together.
    return value != 0 ? value : Controls::GetAxis(second);
}

}  // namespace

DESCRIBE(SharkController) {
    FIELDS(maxSpeedValue, TurnAngleSpeed, MaxTurnAngleVertical, staminaPerSwim, waterDamage, bubblesRate,
           bubbleEmissionRate);
    STATE(verticalAngle, horizontalAngle, speedValue, swim, sprint);
}

DESCRIBE(SharkSpecific) { FIELDS(bubblesParticleSystem); }

void SharkController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    CameraModeType = Character::Modes::Type::Shark;
    ConfigName = "Shark";
    VehicleController::Init(drivableVehicle);
    // The swimming animation beats the tail of the body's own model.
    animator = FindInChildren<Animator>();
    if (animator) {
        animator->Model = drivableVehicle.Host();
        animator->Rebind();
    }
    // A base of 40 and a speed stat of 3 give 40 + 3 * 5 = 55.
    maxSpeed = maxSpeedValue + player->stats->GetPlayerStat(StatsList::SharkSpeed) * kSpeedPerPoint;
    speedValue = 0;
    sharkSpecific = VehicleSpecific.As<SharkSpecific>();
    // This may be null, so each use of the particles tests for it.
    bubbleParticleSystem = sharkSpecific ? sharkSpecific->bubblesParticleSystem : nullptr;
    TakeHeading();
}

// Clearing the flag makes OnFrame and OnStep return at once; the body keeps the velocity it has.
void SharkController::StopVehicle(bool /*inMoment*/) { IsInitialized = false; }

// A pitch read as 0..360 would turn a shark that leapt nose up into one that dives.
void SharkController::TakeHeading() {
    const Vec3 angles = ToEuler(Host().Rotation());
    // An x angle of 350 is stored as -10, a nose slightly up, which the clamp in Swim can work
    // with.
    verticalAngle = AngleDifference(0, angles.x);
    horizontalAngle = angles.y;
}

bool SharkController::InWater() const {
    // A vehicle without a water sensor counts as out of the water.
    return DrivableVehicle->WaterSensor && DrivableVehicle->WaterSensor->InWater();
}

void SharkController::OnFrame() {
    if (!IsInitialized) return;
    VerticalRotationInput = Axis(VerticalRotationAxisName, "Vertical_R");
    HorizontalRotationInput = Axis(HorizontalRotationAxisName, "Horizontal_R");
    swim = Controls::GetButton("Swim");
    sprint = Controls::GetButton("Sprint");
    Bubbles();
}

// Besides the bubbles this sets speedValue, the thrust that Swim applies. Out of the water it
// returns early and leaves the old value, which OutOfWater does not read.
void SharkController::Bubbles() {
    if (!InWater()) {
        if (bubbleParticleSystem) bubbleParticleSystem->Stop();
        return;
    }
    if (bubbleParticleSystem && !bubbleParticleSystem->Playing()) bubbleParticleSystem->Play();
    float target = kDriftBubbles, pace = kDriftPace;
    speedValue = 0;
    CharacterStat& stamina = player->Stamina();
    // Swimming wins when both buttons are held, and it costs no stamina.
    if (swim) {
        target = kSwimBubbles, pace = kSwimPace;
        speedValue = maxSpeed / 2;
    } else if (sprint && stamina.Current > kSprintStamina) {
        target = kSprintBubbles, pace = kSprintPace;
        speedValue = maxSpeed;
        // At 100 a second, a frame of 0.02 seconds takes 2 points.
        stamina.SetAmount(-staminaPerSwim * Time::Delta());
    }
    // Eases towards the target by the frame time: from 1 to a sprint's 2, a frame of 0.02 seconds
    // gives 1.02.
    bubblesRate = Lerp(bubblesRate, pace, Time::Delta());
    bubbleEmissionRate = Lerp(bubbleEmissionRate, target, Time::Delta());
    if (bubbleParticleSystem) bubbleParticleSystem->Rate = bubbleEmissionRate;
    if (animator) animator->SetFloat(kPaceParameter, bubblesRate);
}

void SharkController::OnStep() {
    if (!IsInitialized || !DrivableVehicle) return;
    InWater() ? Swim() : OutOfWater();
    player->Stamina().DoFixedUpdate();
    player->Health->DoFixedUpdate();
}

void SharkController::Swim() {
    // OutOfWater switches gravity on, so it has to be switched off again in the water.
    MainRigidbody->UseGravity = false;
    // Positive input lowers the angle and so lifts the nose. The clamp also brings a steep dive
    // from the air, say 60, back to 45 on the first step in the water.
    verticalAngle =
        Clamp(verticalAngle - TurnAngleSpeed * VerticalRotationInput, -MaxTurnAngleVertical, MaxTurnAngleVertical);
    // An acceleration stat of 5 gives 5 / 5 + 2.5 = 3.5 degrees a step at full input.
    const float turn = player->stats->GetPlayerStat(StatsList::SharkAcceleration) * kTurnPerAcceleration + kLeastTurn;
    horizontalAngle += HorizontalRotationInput * turn;
    MainRigidbody->Host().SetRotation(FromEuler(verticalAngle, horizontalAngle, 0));
    // The rotation is set directly, so spin left over from a collision must not turn the body
    // further.
    MainRigidbody->SetAngularVelocity(kZero);

    velX = Host().DirectionToLocal(MainRigidbody->Velocity());
    // Dropping the sideways part keeps the shark from skidding through a turn; its forward and
    // vertical motion remain.
    velX.x = 0;
    MainRigidbody->SetVelocity(Host().DirectionToWorld(velX));
    MainRigidbody->AddForce(MainRigidbody->Host().Forward() * speedValue, Push::Acceleration);
}

void SharkController::OutOfWater() {
    MainRigidbody->UseGravity = true;
    if (DrivableVehicle->OnGround) {
        // Scaled by the step, so 50 a second is 1 point in a step of 0.02 seconds.
        player->OnHit(DamageType::Water, nullptr, waterDamage * Time::Step(), kZero, kZero);
    } else {
        MainRigidbody->AddForce(kLeap, Push::Acceleration);
        // This is the x part of a quaternion and not degrees: for a pure pitch, 0.5 is the sine of
        // 30, which means a pitch of 60.
        if (MainRigidbody->Host().Rotation().x < kNoseFollowsBelow) {
            const Vec3 forward = MainRigidbody->Host().Forward();
            const Vec3 velocity = MainRigidbody->Velocity();
            const float t = Time::Step();
            const Vec3 nose{LerpAngle(forward.x, velocity.x, t), LerpAngle(forward.y, velocity.y, t),
                            LerpAngle(forward.z, velocity.z, t)};
            // A zero vector has no direction to face, so the rotation then stays as it is.
            if (LengthSquared(nose) > 0) MainRigidbody->Host().SetRotation(Facing(Normalized(nose)));
        }
    }
    // Keeps the stored angles in line with the body, or the next Swim step would snap it back to
    // the heading it had before the leap.
    TakeHeading();
}

}  // namespace Game::Vehicle
