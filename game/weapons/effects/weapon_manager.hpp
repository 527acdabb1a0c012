#pragma once

#include "game/foundation/services/service.hpp"
#include "game/weapons/weapon.hpp"

namespace engine {
class Light;
}

namespace Game::Weapons {

class GunSFX;

/// The scene's muzzle flashes and tracers, and its panel for choosing a weapon.
class WeaponManager final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponManager>& type);
    /// May be none.
    static engine::Ref<WeaponManager> Instance() { return Service<WeaponManager>::Registered(); }

    void StartShootSFX(engine::Ref<engine::Object> muzzle, ShotSFXType type);
    void StopShootSFX();
    /// Also takes the flash light back from the last muzzle.
    void ResetShootSFX();
    engine::Ref<GunSFX> GetShotSFX(ShotSFXType type) const;
    /// Short shots leave no tracer.
    void StartTraceSfx(engine::Ref<engine::Object> muzzle, engine::Ref<engine::Object> tracer, engine::Vec3 direction,
                       float length) const;

    void CloseWeaponPanel() const;
    /// The template that the catalogue has under this name, or else the default weapon.
    engine::Ref<Weapon> GetWeaponByNameInList(WeaponNameList name) const;

    engine::Ref<engine::Light> FlashLight;
    engine::Ref<GunSFX> GunShotSfx;
    engine::Ref<GunSFX> LaserShotSfx;
    engine::Ref<GunSFX> AlternativeLaserShotSfx;
    /// Whether the light goes out by itself, after `FlashDuration` seconds.
    bool DoFlash = false;
    float FlashDuration = 0;
    engine::Ref<Weapon> DefaultWeapon;
    engine::Ref<engine::Object> chooseWeaponPanel;

private:
    static constexpr float TracerDestroyTime = 1;
    static constexpr float kShortestTracerMetres = 10;

    void OnCreate() override;
    void OnFrame() override;

    float flashTimeout = 0;
    bool isFlashing = false;
};

}  // namespace Game::Weapons
