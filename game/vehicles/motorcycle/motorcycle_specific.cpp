/*
 * Makes a rider's upper body follow the handlebar by blending between stored poses. SetArms
 * supplies the arm bones, and OnFrame then reduces the handlebar angle to a turn from -1 to 1 that
 * drives both arms, the spine and the chest. Store and Apply serve the authoring of those poses.
 */
#include "game/vehicles/motorcycle/motorcycle_specific.hpp"

using namespace engine;

namespace Game::Vehicle {

using Hands = MotorcicleHandsPositionController;

DESCRIBE(Hands::BoneState) { FIELDS(rotation); }
DESCRIBE(Hands::BoneHandler) { FIELDS(bone, TurnLeftState, MiddleState, TurnRightState); }
DESCRIBE(Hands::Arm) { FIELDS(Upperarm, Forearm); }
DESCRIBE(Hands::Spine) {
    FIELDS(spineTransform, maxSpinePosition, zeroSpinePosition, chestTransform, maxChestPosition, zeroChestPosition);
}
DESCRIBE(MotorcicleHandsPositionController) {
    FIELDS(spine, LeftArm, RightArm, SteeringWheel, MaxSteeringAngle, ZeroSteeringAngle);
    METHODS(SetMiddlePosition, SetLeftPosition, SetRightPosition, SetCharacterMiddlePosition, SetCharacterLeftPosition,
            SetCharacterRightPosition);
}
DESCRIBE(MotorcycleSpecific) { FIELDS(DriverModel, Helm, HelmAngle, FrontWheelPoint, HandsController, MaxLeanAngle); }

void Hands::SetArms(Ref<Object> lUpperArm, Ref<Object> lForeArm, Ref<Object> rUpperArm, Ref<Object> rForeArm) {
    LeftArm.Upperarm.bone = lUpperArm;
    LeftArm.Forearm.bone = lForeArm;
    RightArm.Upperarm.bone = rUpperArm;
    RightArm.Forearm.bone = rForeArm;
}

void Hands::OnFrame() {
    // Without a handlebar there is nothing to follow, and a zero maximum would divide by zero
    // below.
    if (!SteeringWheel || MaxSteeringAngle == 0) return;
    // With a maximum of 40, a bar 20 degrees off centre gives half a turn, and anything past 40
    // stays at a full one.
    const float turn =
        Clamp(AngleDifference(ZeroSteeringAngle, SteeringWheel->LocalEuler().z) / MaxSteeringAngle, -1, 1);
    for (Arm* arm : {&LeftArm, &RightArm}) {
        Bend(arm->Upperarm, turn);
        Bend(arm->Forearm, turn);
    }
    const auto lean = [turn](Ref<Object> bone, Vec3 zero, Vec3 full) {
        // Spine and chest have a single bent pose, so they move alike for left and right. A zero
        // rest pose leaves the bone untouched.
        if (bone && zero != kZero) bone->SetLocalRotation(Slerp(FromEuler(zero), FromEuler(full), std::abs(turn)));
    };
    lean(spine.spineTransform, spine.zeroSpinePosition, spine.maxSpinePosition);
    lean(spine.chestTransform, spine.zeroChestPosition, spine.maxChestPosition);
}

void Hands::Store(BoneState BoneHandler::*pose) {
    for (BoneHandler* handler : {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm}) {
        // The member pointer selects which of the three poses is written; a missing bone keeps its
        // stored angles.
        if (handler->bone) ((*handler).*pose).rotation = handler->bone->LocalEuler();
    }
}

void Hands::Apply(BoneState BoneHandler::*pose) {
    for (BoneHandler* handler : {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm}) {
        if (handler->bone) handler->bone->SetLocalRotation(FromEuler(((*handler).*pose).rotation));
    }
}

void Hands::Bend(BoneHandler& handler, float turn) {
    if (!handler.bone) return;
    // A turn of -0.5 lands half way between middle and left. Both sides start from the middle
    // pose, so changing sides at zero causes no jump.
    const BoneState& side = turn < 0 ? handler.TurnLeftState : handler.TurnRightState;
    handler.bone->SetLocalRotation(
        Slerp(FromEuler(handler.MiddleState.rotation), FromEuler(side.rotation), std::abs(turn)));
}

}  // namespace Game::Vehicle
