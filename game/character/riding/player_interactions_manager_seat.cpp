/*
 * Blends the hero's hips and bones onto the skeleton that sits in the vehicle, and puts the hero's
 * skeleton back under his own model afterwards. TakeSkeleton and GetDriverHips supply the two ends
 * of the blend. While the animation controller holds tweakStart, each late frame moves the hips
 * under the seat's parent and then turns the bones below them, until the timer runs out. The same
 * late frame switches off the hero's shadows while a car shuts him in.
 */
#include "engine/animation/animator.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/vehicles/bicycle/drivable_bike.hpp"
#include "game/vehicles/car/car_specific.hpp"
#include "game/vehicles/control/vehicle_controller.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"

using namespace engine;
using namespace Game::Vehicle;

namespace Game::Character {

void PlayerInteractionsManager::TakeSkeleton() {
    skeletonOfCharacter = Player()->GetMetarig();
    characterHips = Player()->GetHips();
    // A timer left over from an interrupted tween would cut the next one short.
    tweakTimer = 0;
}

Ref<Object> PlayerInteractionsManager::GetDriverHips(VehicleRef vehicle) {
    const auto bicycle = vehicle.As<DrivableBike>();
    // Stored as well as searched, because SwitchSkeletons later needs this skeleton's parent and
    // place among its siblings.
    skeletonInVehicle =
        bicycle ? bicycle->metarig : vehicle->controller->VehicleSpecific->PlayerSkeleton()->FindChild("metarig");
    return skeletonInVehicle->FindChild("hips");
}

/// The seat tween, which the get-in clip starts by an event.
void PlayerInteractionsManager::OnLateFrame() {
    ShadeInCabin();
    const auto moves = Player()->animController;
    if (!moves->tweakStart) return;
    // A running animator would write its own pose over the bones that the tween turns.
    moves->MainAnimator->SetEnabled(false);
    // The frame that finds the time over clears the flag but still blends once more below.
    if (tweakTimer > tweakTimeOut) {
        moves->tweakStart = false;
        tweakTimer = 0;
    } else {
        tweakTimer += Time::Delta();
    }
    // The share is taken of what remains, not of the whole way. With 0.2, the gap shrinks to 0.8,
    // 0.64 and then 0.512 of its first size, so the motion slows as it nears the seat.
    TweakingTic = LastDrivableVehicle->ToSitPositionLerpTic;
    MoveCharacterToSitPosition(characterHips, driverHips, TweakingTic);
    TweakingSkeleton(characterHips, driverHips, TweakingTic);
}

void PlayerInteractionsManager::ShadeInCabin() {
    // Seated once the hips hang in the seat and the tween is over, until they are taken back on the way out.
    const bool seated =
        IsPossibleGetOut() && IsDrivingAVehicle() && characterHips && characterHips->Parent() != skeletonOfCharacter;
    const auto car = seated ? LastDrivableVehicle->controller->VehicleSpecific.As<CarSpecific>() : nullptr;
    const bool shut = car && car->ShutsInDriver();
    // Goes on only when the answer changes, so the two trees are searched once per ride and not
    // each frame.
    if (shut == std::exchange(shutIn_, shut)) return;
    if (!shut) {
        for (const auto& drawer : castersShutIn_) {
            // A drawer may have been destroyed during the ride, so each reference is tested before
            // use.
            if (drawer) drawer->CastShadows = true;
        }
        castersShutIn_.clear();
        return;
    }
    // The bones, and what is worn on them, hang in the seat's skeleton meanwhile.
    for (const ObjectRef& under : {Player()->rootModel, characterHips}) {
        for (const auto& drawer : under->FindAllInChildren<MeshDrawer>()) {
            // Only drawers that cast now are noted, so one whose shadows were already off stays
            // off after the ride.
            if (drawer->CastShadows) castersShutIn_.push_back(drawer);
        }
    }
    for (const auto& drawer : castersShutIn_) drawer->CastShadows = false;
}

void PlayerInteractionsManager::StopTweakingSkeleton() const { Player()->animController->tweakStart = false; }

void PlayerInteractionsManager::MoveCharacterToSitPosition(ObjectRef hips, ObjectRef sampleHips, float tic) const {
    // A transformer's hips keep their parent and place; TweakingSkeleton still turns the bones.
    if (Player()->IsTransformer) return;
    hips->SetParent(sampleHips->Parent());
    hips->SetPose(Lerp(hips->Position(), sampleHips->Position(), tic),
                  Slerp(hips->Rotation(), sampleHips->Rotation(), tic));
}

void PlayerInteractionsManager::TweakingSkeleton(ObjectRef characterBone, ObjectRef sampleBone, float tic) {
    // The parent turns before its children, since turning it afterwards would carry them away from
    // the rotations they were just given.
    characterBone->SetRotation(Slerp(characterBone->Rotation(), sampleBone->Rotation(), tic));
    for (const ObjectRef& child : characterBone->Children()) {
        // Bones pair up by name. A child without a twin, and whatever hangs below it, keeps its
        // own local pose.
        if (const ObjectRef twin = sampleBone->FindChild(child->Name())) TweakingSkeleton(child, twin, tic);
    }
    const VehicleType kind = LastDrivableVehicle->GetVehicleType();
    if (kind != VehicleType::Bicycle && kind != VehicleType::Motorbike) sitInVehicle = true;
}

void PlayerInteractionsManager::ResetCharacterHipsParent() const { characterHips->SetParent(skeletonOfCharacter); }

void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    if (on) {
        // An animator takes the first bone of a name, so the hero's go before the bicycle's own.
        skeletonOfCharacter->SetParent(skeletonInVehicle->Parent());
        skeletonOfCharacter->SetSiblingIndex(skeletonInVehicle->SiblingIndex());
        // The cast is used unchecked, so a rebind may be asked for here only when the last vehicle
        // is a DrivableBike.
        if (isAnimatorRebind) LastDrivableVehicle.As<DrivableBike>()->animator()->Rebind();
        return;
    }
    skeletonOfCharacter->SetParent(Player()->rootModel);
    if (!isAnimatorRebind) return;
    Player()->animController->MainAnimator->Rebind();
    // Clears whatever offset the skeleton brought back from the vehicle, so that it stands at the
    // origin of the root model.
    skeletonOfCharacter->SetLocalPose(kZero, kNoRotation);
}

}  // namespace Game::Character
