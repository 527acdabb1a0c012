/*
 * Runs the camera each frame and hands it from one mode to the next. OnFrame updates input and
 * then the current mode; OnLateFrame lets the mode finish, then blends from the old view and adds
 * the effects. A change of mode goes through SetMode, which pairs LeaveCurrentMode with
 * EnterCurrentMode. OnCreate needs the target, the view camera and the registered modes in place
 * before its first SetMode.
 */
#include "game/camera_input/director/camera_manager.hpp"

#include "game/camera_input/effects/effect_manager.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/foundation/services/service.hpp"

using namespace engine;

namespace Game::Character {
namespace {

/// The edge of the box that stands for a point in the visibility test.
constexpr float kPointMetres = 0.1f;

}  // namespace

DESCRIBE(CameraManager) {
    FIELDS(ViewCamera, NormalTransitionSpeed, NormalTransitionTimeMax, FastTransitionSpeed, FastTransitionTimeMax,
           ActivateModeOnStart, StartPlaneMode, CameraTarget);
    STATE(currMode, transition);
    METHODS(ResetCameraMode, SetCameraTarget, SetCameraStatus, IsInCameraFrustrum);
    // SetMode is overloaded, so the lambda picks the version by type, with fast left at false.
    type.Method(
        "SetMode", +[](CameraManager& self, Modes::Type mode) { self.SetMode(mode); });
}

Ref<CameraManager> CameraManager::Instance() { return Service<CameraManager>::Found(); }

void CameraManager::OnCreate() {
    if (!CameraTarget) {
        Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = Object::Create("DummyTarget");
    }
    Service<CameraManager>::Register(this);
    if (!ViewCamera) ViewCamera = Find<Camera>();
    if (!ViewCamera) ViewCamera = Camera::Main();

    // RegisterMode switches each mode's object off, so this must come before SetMode switches the
    // first one on.
    for (const Ref<Object> sibling : Host().Parent()->Children()) {
        if (const auto mode = sibling->Find<CameraMode>()) RegisterMode(mode);
    }
    SetMode(StartPlaneMode ? StartPlaneMode : ActivateModeOnStart);
}

void CameraManager::RegisterMode(Ref<CameraMode> mode) {
    if (!cameraModes.emplace(mode->Type(), mode).second) {
        throw Error("the camera rig has a second mode of the type {}", EnumName(mode->Type()));
    }
    mode->Host().SetActive(false);
}

Ref<CameraMode> CameraManager::SetMode(Ref<CameraMode> mode, bool fast) {
    // A repeated call neither resets the mode nor disturbs a running blend, and its fast has no
    // effect.
    if (mode.Get() == currMode.Get()) return currMode;

    FastTranslation = fast;
    // After a switch to none, a pending transition waits with its oldModeTransform, so the next
    // mode blends from where the last one left the camera.
    if (currMode) LeaveCurrentMode();
    currMode = mode;
    if (currMode) EnterCurrentMode();
    return currMode;
}

void CameraManager::LeaveCurrentMode() {
    currMode->OnDeactivate();
    currMode->Host().SetActive(false);
    // Taken from the camera as it stands, so a switch in the middle of a blend goes on from the
    // blended view.
    oldModeTransform = CameraTransform(*ViewCamera);
    // No blend runs while time stands still: one begun then, as on leaving the shop's counter, would sweep the camera
    // from where it stood across the island once play resumed. The new mode places it at once instead.
    transition = Time::Scale() > 0;
}

void CameraManager::EnterCurrentMode() {
    // The target goes in first, so that Init, OnActivate and Reset find it already set.
    currMode->SetCameraTarget(CameraTarget);
    currMode->Init();
    currMode->Host().SetActive(true);
    currMode->OnActivate();
    currMode->Reset();
}

Ref<CameraMode> CameraManager::SetMode(Modes::Type type, bool fast) { return SetMode(GetCameraModeByType(type), fast); }

void CameraManager::ResetCameraMode() { SetMode(ActivateModeOnStart); }

Ref<CameraMode> CameraManager::GetCameraModeByType(Modes::Type type) const {
    const auto found = cameraModes.find(type);
    if (found == cameraModes.end())
        throw Error("Camera Manager not contains moode for '{}' mode type.", EnumName(type));
    return found->second;
}

void CameraManager::SetDefaultConfiguration(Modes::Type type, const std::string& configuration) {
    GetCameraModeByType(type)->DefaultConfiguration = configuration;
}

void CameraManager::SetCameraTarget(Ref<Object> target) {
    CameraTarget = target;
    if (currMode) currMode->SetCameraTarget(target);
}

void CameraManager::SetCameraStatus(bool active) { ViewCamera->Host().SetActive(active); }

bool CameraManager::IsInCameraFrustrum(Vec3 point) const {
    return ViewCamera->Sees(Bounds::Around(point, Vec3(kPointMetres)));
}

void CameraManager::OnFrame() {
    if (!currMode) return;
    // Input comes first, so the mode works with this frame's input. Without a mode, input is not
    // updated here either.
    InputManager::Instance()->GameUpdate();
    currMode->GameUpdate();
}

void CameraManager::OnStep() {
    if (currMode) currMode->FixedStepUpdate();
}

void CameraManager::OnLateFrame() {
    // Blend and effects build on a freshly placed camera. In a pause they would build on their own last result.
    if (!currMode || Time::Delta() <= 0) return;

    currMode->PostUpdate();
    // Follows PostUpdate, so that the blend starts from the mode's finished placement. The result
    // of Interpolate decides whether transition stays set; once false, the step is skipped until a
    // later switch sets it again.
    if (transition) transition = oldModeTransform.Interpolate(*ViewCamera, TransitionSpeed(), TransitionTimeMax());
    if (const auto effects = CameraEffects::EffectManager::Instance()) effects->PostUpdate();
}

}  // namespace Game::Character
