/*
 * Runs the preview room: it opens and closes with the shop's events, places the dummy and the
 * camera at stations and glides the camera between them. MoveCameraTo only sets a target and a
 * flag; OnFrame then does the moving and, if wanted, darkens the background meanwhile. The flag
 * needToMove links the two, as the glide clears it and the fade reads it. Selecting an item drives
 * all this through ShowItem.
 */
#include "game/shop/preview/preview_manager.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/picture.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/shop/equipment/stuff_helper.hpp"
#include "game/shop/preview/preview_dummy.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;

namespace Game::Shop {
namespace {

constexpr float kOpenDepth = 2;
constexpr float kClosedDepth = -2;
// The glide covers a share of what remains and so never quite lands. These two limits decide when
// it is close enough to stop.
constexpr float kArrivalMetres = 0.01f;
constexpr float kArrivalDegrees = 1;
/// The background's alphas from which it counts as opaque, and below which as clear.
constexpr float kOpaque = 0.95f;
constexpr float kClearEnough = 0.05f;

// One search for the three kinds of station, with member pointers naming the key and the result.
// The first station with the wanted position counts. If there is none, an error is logged and an
// empty reference returned.
template <class Station, class Position>
Ref<Object> PointOf(const std::vector<Station>& stations, Position wanted, Position Station::*position,
                    Ref<Object> Station::*point) {
    const auto found = std::ranges::find(stations, wanted, position);
    if (found != stations.end()) return (*found).*point;
    Log::Error("Для выбранной позиции не задан соответствующий трансформ!");
    return {};
}

}  // namespace

DESCRIBE(CamPositionToTransform) { FIELDS(CamPosition, CamTransform); }

DESCRIBE(DummyPositionToTransform) { FIELDS(DummyPosition, DummyTransform); }

DESCRIBE(ItemPositionToTransform) { FIELDS(ItemPosition, ItemTransform); }

DESCRIBE(PreviewManager) {
    FIELDS(ShopObject, PreviewDummy, PreviewCamera, CameraLerpMult, FadeOutSpeedMultipler, UseFadeOut,
           CamPositionsToTransforms, DummyPositionsToTransforms, ItemPositionsToTransforms);
    STATE(currentPreviewObject, currentPreviewAnim, PreviewLoadout, needToMove);
    METHODS(RefreshDummyInShop, ResetRotators);
}

void PreviewManager::OnCreate() {
    Service<PreviewManager>::Register(this);
    dummyShopController = Find<DummyShopController>();
    rotator = Find<PreviewRotator>();
    // A dummy may be set in advance. Otherwise the first one arrives through RefreshDummyInShop
    // when the shop opens.
    if (PreviewDummy) DummyInit();
    ResetPreviewLoadout();
    const auto shop = ShopManager::Instance();
    shop->ShopOpeningEvent.Add(this, &PreviewManager::OnShopOpening);
    shop->ShopCloseningEvent.Add(this, &PreviewManager::OnShopClosed);
    background = shop->Links.Background;
    // The room stays hidden until the opening event, which is why the subscriptions come from here
    // and not from ShopObject.
    ShopObject->SetActive(false);
}

void PreviewManager::RefreshDummyInShop() const { dummyShopController->ActivDummy(); }

void PreviewManager::ResetRotators() const { rotator->ResetRotators(); }

void PreviewManager::OnShopOpening() {
    ShopObject->SetActive(true);
    // Repeated at each opening, so that a change of hero since the last visit is picked up.
    RefreshDummyInShop();
    PreviewCamera->Depth = kOpenDepth;
    Character::CameraManager::Instance()->SetCameraStatus(false);
    ResetRotators();
}

// Undoes what OnShopOpening did to the room and the cameras. A change to one of the two needs its
// counterpart in the other, or the game would go on with its own camera off.
void PreviewManager::OnShopClosed() {
    ShopObject->SetActive(false);
    PreviewCamera->Depth = kClosedDepth;
    Character::CameraManager::Instance()->SetCameraStatus(true);
}

Ref<Object> PreviewManager::GetTransform(PreviewCameraPositions position) const {
    return PointOf(CamPositionsToTransforms, position, &CamPositionToTransform::CamPosition,
                   &CamPositionToTransform::CamTransform);
}

Ref<Object> PreviewManager::GetTransform(PreviewDummyPositions position) const {
    return PointOf(DummyPositionsToTransforms, position, &DummyPositionToTransform::DummyPosition,
                   &DummyPositionToTransform::DummyTransform);
}

Ref<Object> PreviewManager::GetTransform(PreviewItemPositions position) const {
    return PointOf(ItemPositionsToTransforms, position, &ItemPositionToTransform::ItemPosition,
                   &ItemPositionToTransform::ItemTransform);
}

void PreviewManager::MoveDummyTo(PreviewDummyPositions position, Vec3 offset) const {
    PreviewDummy->SetParent(GetTransform(position), Keep::Local);
    PreviewDummy->SetLocalPose(offset, {});
}

void PreviewManager::MoveCameraTo(PreviewCameraPositions position, float additionalDistance) {
    const ObjectRef target = GetTransform(position);
    // An unknown station leaves the camera on its present course. Choosing the same view again
    // does nothing, so the background does not darken for a move that goes nowhere.
    if (!target || (target == cameraTargetTransform && additionalDistance == currentAddCameraDistance)) return;
    cameraTargetTransform = target;
    currentAddCameraDistance = additionalDistance;
    needToMove = true;
    // Lets the background darken again, even if the previous move had already reached the clearing
    // stage.
    faded = false;
}

// Both go by the step's length, since time stands still in the shop.
void PreviewManager::OnFrame() {
    // The glide goes first, so that the fade sees in the same frame that the camera has arrived.
    if (needToMove) GlideCamera();
    if (UseFadeOut) FadeBackground();
}

void PreviewManager::GlideCamera() {
    Object& camera = PreviewCamera->Host();
    // Steps back from the station along the camera's present view: a station at z = 5 seen along
    // +z with 2 extra metres gives z = 3. While the camera still turns, the goal shifts with it,
    // so it is worked out anew each frame.
    const Vec3 goal = cameraTargetTransform->Position() - camera.Forward() * currentAddCameraDistance;
    const bool away = Distance(camera.Position(), goal) > kArrivalMetres;
    const bool turned = Angle(camera.Rotation(), cameraTargetTransform->Rotation()) > kArrivalDegrees;
    // A share of the remaining way, not a fixed speed. A step of 0.02 s with a multiplier of 5
    // covers a tenth: 1 m left becomes 0.9, then 0.81.
    const float share = Time::Step() * CameraLerpMult;
    if (away) camera.SetPosition(Lerp(camera.Position(), goal, share));
    if (turned) camera.SetRotation(Slerp(camera.Rotation(), cameraTargetTransform->Rotation(), share));
    // Both were measured before this frame's step, so the flag drops in the first frame that
    // begins within both limits.
    needToMove = away || turned;
}

void PreviewManager::FadeBackground() {
    // Darkens only until the background has once become opaque; after that it clears, even if the
    // camera is still on its way.
    const bool darkening = needToMove && !faded;
    Color tint = background->Tint();
    tint.a = Lerp(tint.a, darkening ? 1.0f : 0.0f, Time::Step() * static_cast<float>(FadeOutSpeedMultipler));
    background->SetTint(tint);
    // Works as a latch with two limits. While darkening it sets at an alpha of 0.95; afterwards it
    // holds until the camera has stopped and the alpha is under 0.05. Without the wait for the
    // camera, a long move would darken the screen a second time.
    faded = darkening ? tint.a >= kOpaque : tint.a >= kClearEnough || needToMove;
}

}  // namespace Game::Shop
