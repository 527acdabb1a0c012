#pragma once

#include "game/character/damage/attack_state.hpp"
#include "game/foundation/services/service.hpp"

namespace engine {
class Camera;
class Checkbox;
class Picture;
}  // namespace engine

namespace Game::Weapons {
class RangedWeapon;
}

namespace Game::Character {

/// The scene's aiming service: it keeps the crosshair, looks for a target under it and resolves every shot's ray.
class TargetManager final : public engine::Component {
public:
    static void Describe(engine::Type<TargetManager>& type);
    /// May be none.
    static engine::Ref<TargetManager> Instance() { return Service<TargetManager>::Registered(); }

    /// The player's shot from the muzzle to what the crosshair is on. No weapon stands for the one in hand, and a
    /// distance of 0, here and below, for as far as the camera sees.
    CastResult ShootFromCamera(engine::Ref<HitEntity> owner, engine::Vec3 scatter, engine::Vec3& shotDirection,
                               float maxDistance, engine::Ref<Weapons::RangedWeapon> weapon, bool humanoidShot) const;
    /// The same for a vehicle's gun.
    CastResult ShootFromCamera(engine::Ref<HitEntity> owner, engine::Vec3 scatter,
                               engine::Ref<Weapons::RangedWeapon> weapon) const;
    CastResult ShootAt(engine::Ref<HitEntity> owner, engine::Vec3 direction, float maxDistance) const;
    CastResult ShootFromAt(engine::Ref<HitEntity> owner, engine::Vec3 from, engine::Vec3 direction,
                           float maxDistance) const;
    /// Only a living entity that is no friend of the owner's is an `Enemy`.
    CastResult CastWithRay(engine::Ref<HitEntity> owner, const engine::Ray& ray, float maxDistance) const;

    /// Through the crosshair's point of rest.
    engine::Ray GetCameraScreenPointToRay() const;
    /// From the target's position to the point that is aimed at.
    engine::Vec3 TargetLocalOffset() const;
    /// Pixels of the screen.
    engine::Vec2 CurrCrosshairPosition() const;
    engine::Vec2 RopeAimPosition() const { return ropeAimPosition; }
    /// The camera that aims: the one set, or else the main camera.
    engine::Ref<engine::Camera> ViewCamera() const;

    void ChangeAutoAim();
    void LoadAutoAim();
    void SaveAutoAim() const;

    engine::LayerMask AimingLayerMask;
    engine::LayerMask ShootingLayerMask;
    engine::Ref<engine::Picture> CrosshairImage;
    engine::Color CrosshairColor;
    /// Where the crosshair rests.
    engine::Ref<engine::Object> CrosshairStart;
    float MaxDistanceForAim = 50;
    float autoAimPositioningSpeed = 1;
    /// Seconds between searches for a target.
    float aimingUpdateRate = 0.5f;
    engine::Ref<engine::Checkbox> AutoAimToggle;
    engine::Ref<engine::Camera> Camera;
    engine::Vec3 HumanoidWeaponHoldPosition{0, 1, 0};

    /// The profile's key of the player's choice of auto-aim.
    static constexpr const char* AutoAimKey = "AutoAim";

    bool UseAutoAim = false;
    bool HideCrosshair = false;
    bool MoveCrosshair = true;
    bool ColorCrosshair = true;
    /// Found whatever its faction, and also while auto-aim is off.
    engine::Ref<engine::Object> AutoAimTarget;
    engine::Ref<HitEntity> AutoAniHitEntity;

private:
    /// Metres beyond a vehicle's skin in which a shot still finds a person.
    static constexpr float VehiclePierceRange = 4;
    void OnCreate() override { Service<TargetManager>::Register(this); }
    void OnStart() override;
    void OnFrame() override;

    void SearchTarget();
    void FollowTarget();
    void ShowOnToggle();
    void PlaceCrosshair(engine::Vec2 pixel);
    engine::Vec2 RestPosition() const;
    float Reach(float maxDistance) const;
    engine::Vec3 PointUnderCrosshair() const;
    static void PierceVehicle(CastResult& result);

    engine::Vec2 crosshairImagePosition;
    engine::Vec2 ropeAimPosition;
    engine::Vec3 autoAimOffset;
    bool settingToggle = false;
};

/// The auto-aim switch of the menu's settings, where there is no `TargetManager`: it shows and stores the choice
/// that the game's reads when it starts.
class AutoAimSetting final : public engine::Component {
public:
    static void Describe(engine::Type<AutoAimSetting>& type);

    void Toggle(bool on);

private:
    void OnEnable() override;

    bool showing = false;
};

}  // namespace Game::Character
