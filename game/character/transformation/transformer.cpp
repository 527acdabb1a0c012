#include "game/character/transformation/transformer.hpp"

#include "engine/physics/queries.hpp"
#include "game/camera_input/collision/camera_collision.hpp"

using namespace engine;

namespace Game::Character {
namespace {

/// Metres: how high a roof still counts, and where and how far the rays look for room.
constexpr float kRoofHeight = 10;
constexpr float kCarRayHeight = 1;
constexpr float kRobotRayHeight = 1.5f;
constexpr float kRobotHeadroom = 4;

}  // namespace

DESCRIBE(Transformer) {
    FIELDS(TransformerType, isBigTransformer, isPlayer, robotModel, transformationModel, timeToTPose,
           timeToTransformation, carPrefab, carOffset, SpaceCheckMask, SpaceCheckSizeFront, SpaceCheckSizeBack);
    STATE(currentForm, transformating, usecounter);
}

void Transformer::Init(TransformerForm form) {
    if (std::exchange(inited, true)) return;
    robotModel->SetActive(true);
    currentForm = form;
    if (isPlayer) CameraCollision::Instance()->SetCollisionConfig(isBigTransformer ? "TransformerBIG" : "Transformer");
    // TODO(character): hide the transformation model and collider, and show the button once its quest is done
}

void Transformer::DeInit() {
    StopRoutines();
    transformating = inited = false;
    // TODO(character): hide the transformation model and collider, and free a city robot's traffic slot
}

void Transformer::Transform(ObjectRef /*existingCar*/, Ref<HitEntity> /*target*/) {
    // TODO(character): the request and the two transformations
}

void Transformer::ResetToRobotForm() {
    // TODO(character): leave the vehicle form at once
}

bool Transformer::Free(Vec3 from, Vec3 direction, float distance) const {
    return !Physics::CastRay({from, direction}, distance, SpaceCheckMask);
}

bool Transformer::UnderRoof() const { return isPlayer && !Free(Host().Position(), kUp, kRoofHeight); }

bool Transformer::EnoughSpaceForCar() const {
    const Vec3 from = Host().Position() + kUp * kCarRayHeight;
    return currentForm == TransformerForm::Car ||
           (Free(from, Host().Forward(), SpaceCheckSizeFront) && Free(from, -Host().Forward(), SpaceCheckSizeBack));
}

bool Transformer::EnoughSpaceForRobot() const {
    if (currentForm == TransformerForm::Robot || !Host().Parent()) return true;
    const Vec3 feet = Host().Parent()->Position() - Host().DirectionToWorld(carOffset);
    return Free(feet + kUp * kRobotRayHeight, kUp, kRobotHeadroom);
}

}  // namespace Game::Character
