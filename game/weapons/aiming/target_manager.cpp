/*
 * Keeps the crosshair on screen and picks the target it leans towards. SearchTarget runs on a
 * timer and fills AutoAimTarget; OnFrame turns that into a pixel through FollowTarget and eases
 * ropeAimPosition towards it, and the crosshair is placed there only while auto-aim is on. The
 * choice of auto-aim lives in the profile, where ChangeAutoAim writes it and OnStart reads it.
 * AutoAimSetting works on the same key through a checkbox of its own.
 */
#include "game/weapons/aiming/target_manager.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/controls.hpp"
#include "game/character/damage/hit_entity.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr Color kTargetColor{1, 0, 0, 1};

/// The camera is behind the hero, who must not become its own target.
std::optional<Hit> FirstBeyondHero(const std::vector<Hit>& hits) {
    for (const Hit& hit : hits) {
        if (hit.collider->Host().Tag() != "Player") return hit;
    }
    return std::nullopt;
}

}  // namespace

DESCRIBE(TargetManager) {
    FIELDS(AimingLayerMask, ShootingLayerMask, CrosshairImage, CrosshairColor, CrosshairStart, MaxDistanceForAim,
           autoAimPositioningSpeed, aimingUpdateRate, AutoAimToggle, Camera, HumanoidWeaponHoldPosition);
    STATE(UseAutoAim, HideCrosshair, MoveCrosshair, ColorCrosshair, AutoAimTarget, AutoAniHitEntity);
    GETTERS(CurrCrosshairPosition);
    METHODS(ChangeAutoAim);
}

void TargetManager::OnStart() {
    if (!CrosshairImage) Log::Warning("Crosshair Image is not set!");
    // Without both parts no search is scheduled and the stored choice is not loaded, so auto-aim
    // starts off.
    if (!CrosshairImage || !CrosshairStart) {
        UseAutoAim = false;
        return;
    }
    crosshairImagePosition = ropeAimPosition = RestPosition();
    Every(0, aimingUpdateRate, &TargetManager::SearchTarget);
    LoadAutoAim();
}

void TargetManager::OnFrame() {
    // There is no view while the shop has the world's camera switched off.
    if (!CrosshairImage || !CrosshairStart || !ViewCamera()) return;
    // With a speed of 1 and a frame of 0.02 s this closes 2% of the gap. The goal was set by
    // FollowTarget in an earlier frame, and it is tracked with auto-aim off too, so switching that
    // on puts the crosshair where the easing has already got.
    ropeAimPosition = Lerp(ropeAimPosition, crosshairImagePosition, autoAimPositioningSpeed * Time::Delta());
    PlaceCrosshair(UseAutoAim ? ropeAimPosition : RestPosition());
    CrosshairImage->SetEnabled(!HideCrosshair);
    if (!HideCrosshair) FollowTarget();
}

void TargetManager::FollowTarget() {
    crosshairImagePosition = AutoAimTarget && MoveCrosshair
                                 ? Vec2(ViewCamera()->WorldToScreen(AutoAimTarget->Position() + TargetLocalOffset()))
                                 : RestPosition();
    CrosshairImage->SetTint(AutoAimTarget && ColorCrosshair && UseAutoAim ? kTargetColor : CrosshairColor);
}

void TargetManager::SearchTarget() {
    // Cleared before the checks, so a target no longer under the ray is dropped even when there is
    // no camera to search with.
    AutoAimTarget = nullptr;
    AutoAniHitEntity = nullptr;
    if (!Enabled() || !ViewCamera()) return;
    const auto hit =
        FirstBeyondHero(Physics::CastRayAll(GetCameraScreenPointToRay(), MaxDistanceForAim, AimingLayerMask));
    if (!hit) return;

    const auto entity = hit->collider->Find<HitEntity>();
    if (entity && !entity->Dead) {
        AutoAimTarget = entity->Host();
        AutoAniHitEntity = entity;
        autoAimOffset = entity->NPCShootVectorOffset();
    } else if (hit->collider->Find<Vehicle::VehicleStatus>()) {
        AutoAimTarget = hit->collider->Host();
    }
}

// The ray goes through the resting point, not the current one: otherwise a crosshair drawn to a
// target would drag the search after it.
Ray TargetManager::GetCameraScreenPointToRay() const { return ViewCamera()->ScreenRay(RestPosition()); }

Vec3 TargetManager::TargetLocalOffset() const {
    return AutoAimTarget ? AutoAimTarget->DirectionToWorld(autoAimOffset) : kZero;
}

Vec2 TargetManager::CurrCrosshairPosition() const {
    return CrosshairImage ? Vec2(CrosshairImage->Host().Position()) : RestPosition();
}

Vec2 TargetManager::RestPosition() const {
    return CrosshairStart ? Vec2(CrosshairStart->Position()) : ViewCamera()->PixelRect().Center();
}

void TargetManager::PlaceCrosshair(Vec2 pixel) {
    if (CrosshairImage && CurrCrosshairPosition() != pixel) CrosshairImage->Host().SetPosition({pixel, 0});
}

Ref<Camera> TargetManager::ViewCamera() const { return Camera ? Camera : engine::Camera::Main(); }

void TargetManager::ChangeAutoAim() {
    // SetOn in ShowOnToggle calls back here while settingToggle is true; without this return, a
    // switch from on to off would at once be turned on again.
    if (settingToggle) return;
    UseAutoAim = !UseAutoAim;
    ShowOnToggle();
    PlaceCrosshair(RestPosition());
    SaveAutoAim();
}

void TargetManager::LoadAutoAim() {
    UseAutoAim = BaseProfile::ResolveValue(AutoAimKey, true);
    ShowOnToggle();
}

// The toggle reports every change to `ChangeAutoAim`, also one that is made here.
void TargetManager::ShowOnToggle() {
    if (!AutoAimToggle) return;
    settingToggle = true;
    AutoAimToggle->SetOn(UseAutoAim);
    settingToggle = false;
}

void TargetManager::SaveAutoAim() const { BaseProfile::StoreValue(UseAutoAim, AutoAimKey); }

DESCRIBE(AutoAimSetting) { METHODS(Toggle); }

void AutoAimSetting::OnEnable() {
    const Ref<Checkbox> checkbox = Find<Checkbox>();
    if (!checkbox) return;
    // SetOn may report to Toggle, and the flag keeps merely showing the choice from storing it.
    showing = true;
    checkbox->SetOn(BaseProfile::ResolveValue(TargetManager::AutoAimKey, true));
    showing = false;
}

void AutoAimSetting::Toggle(bool on) {
    if (!showing) BaseProfile::StoreValue(on, TargetManager::AutoAimKey);
}

}  // namespace Game::Character
