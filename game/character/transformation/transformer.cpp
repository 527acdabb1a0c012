/*
 * Changes a character between its robot and car forms, for the hero and for NPCs alike. Init looks
 * up the parts and must run before Transform has any effect; Transform then checks the waiting
 * time and the free room, and starts the routine for the other form. The transformating flag bars
 * a second change meanwhile, and OnStep grows the collider when a robot becomes a car. DeInit
 * stops the routines and lets Init run again. Apart from this, collisions are turned into sounds.
 */
#include "game/character/transformation/transformer.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/ui.hpp"
#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/panels/character_panels.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/sensors/character_sensor.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/missions/quests/qwest.hpp"
#include "game/missions/quests/qwest_profile.hpp"

using namespace engine;

namespace Game::Character {
namespace {

using GlobalComponent::Qwest::Qwest;
using GlobalComponent::Qwest::QwestProfile;

/// Metres: how high a roof still counts, and where and how far the rays look for room.
constexpr float kRoofHeight = 10;
constexpr float kCarRayHeight = 1;
constexpr float kRobotRayHeight = 1.5f;
constexpr float kRobotHeadroom = 4;
/// Seconds.
constexpr float transformationTryCD = 1;

/// Metres a second along the contact's normal.
constexpr float relativeSpeedForHitSmallDynamic = 7;
constexpr float relativeSpeedForStrongHit = 30;
/// Kilograms.
constexpr float kLightObjectMass = 5;
/// The hit timer runs down this much faster than the clock.
constexpr float kHitTimerRate = 2;

}  // namespace

DESCRIBE(Transformer) {
    FIELDS(TransformerType, isBigTransformer, DebugLog, isPlayer, robotModel, transformationModel, timeToTPose,
           timeToTransformation, carPrefab, carOffset, transformationCollider, animationDirection);
    FIELDS(SpaceCheckMask, SpaceCheckSizeFront, SpaceCheckSizeBack);
    STATE(currentForm, transformating, usecounter, car);
    METHODS(UnderRoof, EnoughSpaceForRobot, EnoughSpaceForCar, SetButtonState);
}

void Transformer::Init(TransformerForm form) {
    // A second call does nothing until DeInit has cleared the flag.
    if (std::exchange(inited, true)) return;
    // A hero who died as a vehicle left it standing.
    ReleaseCar();
    if (isPlayer) player = Find<Player>();
    robotModel->SetActive(true);
    currentForm = form;
    mainAnimator = Find<Animator>();
    transformAnimator = transformationModel->Find<Animator>();
    mainController = Find<AnimationController>();
    baseNpc = Find<Enemy::BaseNPC>();
    owner = Find<HitEntity>();
    rb = Find<Body>();
    // The full size is kept because OnStep overwrites the collider's size with a share of it.
    trColSize = transformationCollider->Size();
    HideTransformation();
    SetCollisionConfig();
    if (!isPlayer) return;
    transformationButton = TransformationButtonManager::Instance()->ButtonImage->Host().Parent();
    SetButtonState(QwestProfile::IsDone(Qwest::kOpeningName));
}

void Transformer::DeInit() {
    // Comes first, so that no half-finished change goes on after the state below is reset.
    StopRoutines();
    if (inited) HideTransformation();
    StopSharingHealth();
    transformating = inited = false;
    if (const auto traffic = Service<Traffic::TrafficManager>::Registered(); traffic && !isPlayer) {
        traffic->FreeTransformerVehicleSlot();
    }
}

void Transformer::OnFrame() {
    if (isPlayer && !transformating && InputManager::Instance()->GetInput(InputType::Action, false)) Transform();
    // Root motion is off during a change, so the clip played then does not shift the character.
    if (mainAnimator) mainAnimator->AppliesRootMotion = !transformating;
}

void Transformer::OnStep() {
    // Set to 1 by a hit, the timer falls by 2 a second and so passes zero after half a second. It
    // stops once it is at -1 or below.
    if (hitTimer > -1) hitTimer -= kHitTimerRate * Time::Step();
    if (!transformating || currentForm != TransformerForm::Robot || !transformationCollider->Host().Active()) return;
    // Grows the collider evenly from nothing, on all axes at once. With a change of 2 seconds, it
    // has a quarter of its size in each direction after 0.5 seconds.
    transformationCollider->SetSize(trColSize * ((Time::Now() - transformationStartTime) / timeToTransformation));
}

void Transformer::Transform(ObjectRef existingCar, Ref<HitEntity> target) {
    if (!inited || transformating) return;
    if (transformationTryTime && Time::Now() - *transformationTryTime < transformationTryCD) return;
    // Noted before the room is checked, so a refused attempt also starts the wait and the fail
    // sound cannot repeat on every press.
    transformationTryTime = Time::Now();

    if (!UnderRoof() && EnoughSpaceForRobot() && EnoughSpaceForCar())
        Start(currentForm == TransformerForm::Car ? TransformToRobot(existingCar, target) : TransformToCar());
    // Read after the start, so the flag tells whether a change is really under way or was refused.
    PointSoundManager::Instance()->PlaySoundAtPoint(
        Host().Position(), transformating ? TypeOfSound::TransformationMain : TypeOfSound::Fail);
}

void Transformer::SetCollisionConfig() const {
    if (isPlayer) CameraCollision::Instance()->SetCollisionConfig(isBigTransformer ? "TransformerBIG" : "Transformer");
}

void Transformer::SetButtonState(bool shown) const {
    if (transformationButton) transformationButton->SetActive(shown);
}

void Transformer::CharacterSensorSetActive(bool active) const {
    if (player) player->CharacterSensor->Host().SetActive(active);
}

bool Transformer::Free(Vec3 from, Vec3 direction, float distance) const {
    // True when the ray meets nothing in SpaceCheckMask within the distance.
    return !Physics::CastRay({from, direction}, distance, SpaceCheckMask);
}

// Only the hero is held back by a roof; for an NPC this is false without a ray.
bool Transformer::UnderRoof() const { return isPlayer && !Free(Host().Position(), kUp, kRoofHeight); }

bool Transformer::EnoughSpaceForCar() const {
    const Vec3 from = Host().Position() + kUp * kCarRayHeight;
    // A car already has its room. A robot needs a clear line both ahead and behind, at separate
    // distances, since the car is longer than he is.
    return currentForm == TransformerForm::Car ||
           (Free(from, Host().Forward(), SpaceCheckSizeFront) && Free(from, -Host().Forward(), SpaceCheckSizeBack));
}

bool Transformer::EnoughSpaceForRobot() const {
    // Without a parent there is no car to measure from, so the check passes.
    if (currentForm == TransformerForm::Robot || !Host().Parent()) return true;
    // Taking the offset off the car's position gives the spot where the robot's feet will be. The
    // ray starts 1.5 metres above it and runs for 4, so it reaches 5.5 metres over the ground
    // there.
    const Vec3 feet = Host().Parent()->Position() - Host().DirectionToWorld(carOffset);
    return Free(feet + kUp * kRobotRayHeight, kUp, kRobotHeadroom);
}

void Transformer::OnCollisionBegin(const Collision& collision) {
    if (collision.contacts.empty()) return;
    const Contact& contact = collision.contacts.front();
    // Only the speed along the normal counts. Sliding past a wall at 20 metres a second, with 5 of
    // them towards it, stays silent.
    const float speed = std::abs(Dot(collision.relativeVelocity, contact.normal));
    if (speed <= relativeSpeedForHitSmallDynamic) return;
    const auto play = [&](TypeOfSound sound) { PointSoundManager::Instance()->PlaySoundAtPoint(contact.point, sound); };

    const int layer = collision.object->Layer();
    // Characters are heard at each hard enough contact, as the timer is looked at only for light
    // objects.
    if (LayerMask::Of({"Character"}).Has(layer)) return play(TypeOfSound::CarHitHuman);
    if (!LayerMask::Of({"SmallDynamic"}).Has(layer)) return;
    // Something without a body does not give way, so it sounds like a crash: the plain one above 7
    // metres a second, the strong one from 30.
    if (!collision.body)
        return play(speed >= relativeSpeedForStrongHit ? TypeOfSound::StrongCarHit : TypeOfSound::CarHit);
    // Heavier bodies make no sound here. The timer keeps a heap of light things from sounding all
    // at once: after one hit, others are silent for about half a second.
    if (collision.body->Mass >= kLightObjectMass || hitTimer >= 0) return;
    hitTimer = 1;
    play(TypeOfSound::CarHitHuman);
}

}  // namespace Game::Character
