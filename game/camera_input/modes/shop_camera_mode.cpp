/*
 * Eases the view towards a helper object that marks the viewing pose. Init and each change of
 * target put the helper in place, and every frame then moves the view part of the way to it. Until
 * a target has been set there is no helper, and the view is left alone.
 */
#include "game/camera_input/modes/shop_camera_mode.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(ShopCameraMode) { FIELDS(Indent, CameraSpeed); }

void ShopCameraMode::Init() {
    CameraMode::Init();
    PositionFinderInit();
}

void ShopCameraMode::SetCameraTarget(Ref<Object> target) {
    Target = target;
    PositionFinderInit();
}

void ShopCameraMode::PositionFinderInit() {
    if (!Target) return;
    // One helper serves all targets: it is made for the first and moved to the parent of each
    // later one.
    if (!positionFinder) positionFinder = Object::Create("Position Finder");
    positionFinder->SetParent(Target->Parent());
    const Vec3 item = Target->LocalPosition();
    positionFinder->SetLocalPose({Indent, item.y, item.z}, Target->LocalRotation());
    positionFinder->Face(Target->Position());
}

void ShopCameraMode::GameUpdate() {
    if (!positionFinder) return;
    // The share applies per frame: at 0.01, about 37% of the way is left after 100 frames.
    View().SetPose(Lerp(View().Position(), positionFinder->Position(), CameraSpeed),
                   Slerp(View().Rotation(), positionFinder->Rotation(), CameraSpeed));
}

}  // namespace Game::Character
