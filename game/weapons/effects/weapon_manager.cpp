/*
 * Serves all weapons with one flash light, which moves to whichever muzzle fired last, and with
 * shared emitters chosen by shot type. OnFrame() counts the flash down when DoFlash is set;
 * otherwise the light burns until StopShootSFX(). Tracers come from the pools or, for shots
 * without a prefab, from the scene's own TraceSFX. It also closes the weapon panel and finds
 * weapon templates by name.
 */
#include "game/weapons/effects/weapon_manager.hpp"

#include "engine/render/light.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/weapons/effects/shot_effects.hpp"

using namespace engine;

namespace Game::Weapons {
namespace {

// The old local values survive the change of parent, so position and scale are reset; rotation is
// left as it was.
void HangUnder(Object& object, Ref<Object> parent) {
    object.SetParent(parent, Keep::Local);
    object.SetLocalPosition(kZero);
    object.SetLocalScale(kOne);
}

}  // namespace

DESCRIBE(WeaponManager) {
    FIELDS(FlashLight, GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx, DoFlash, FlashDuration, DefaultWeapon,
           chooseWeaponPanel);
    METHODS(CloseWeaponPanel);
}

void WeaponManager::OnCreate() {
    Service<WeaponManager>::Register(this);
    StopShootSFX();
}

void WeaponManager::OnFrame() {
    if (!DoFlash || !isFlashing) return;
    // A duration of 0.05 with frames of 0.02 leaves 0.03, 0.01, then -0.01, so the light goes out
    // on the third frame.
    flashTimeout -= Time::Delta();
    if (flashTimeout < 0) StopShootSFX();
}

void WeaponManager::StartShootSFX(Ref<Object> muzzle, ShotSFXType type) {
    if (FlashLight) {
        HangUnder(FlashLight->Host(), muzzle);
        FlashLight->Intensity = 1;
    }
    isFlashing = true;
    // Every shot starts the countdown anew, so rapid fire keeps the light on.
    flashTimeout = FlashDuration;
    if (const auto emitter = GetShotSFX(type)) emitter->Emit(muzzle->Position(), muzzle->Forward());
}

void WeaponManager::StopShootSFX() {
    if (FlashLight) FlashLight->Intensity = 0;
    isFlashing = false;
}

void WeaponManager::ResetShootSFX() {
    StopShootSFX();
    // A light left under the muzzle would stay tied to that weapon's object.
    if (FlashLight) HangUnder(FlashLight->Host(), Host());
}

Ref<GunSFX> WeaponManager::GetShotSFX(ShotSFXType type) const {
    if (type == ShotSFXType::Laser) return LaserShotSfx;
    // Types other than the two laser ones get the gun's effect.
    return type == ShotSFXType::AlternativeLaser ? AlternativeLaserShotSfx : GunShotSfx;
}

void WeaponManager::StartTraceSfx(Ref<Object> muzzle, Ref<Object> tracer, Vec3 direction, float length) const {
    // At 9.9 metres nothing is drawn; at 10 the tracer appears.
    if (length < kShortestTracerMetres) return;
    if (!tracer) return TraceSFX::Instance()->Emit(muzzle->Position(), direction);

    const auto pools = GlobalComponent::PoolManager::Instance();
    // When the pool has none to spare, the shot goes without a tracer.
    if (pools->IsExhausted(tracer)) return;
    const auto instance = pools->GetFromPool(tracer);
    HangUnder(*instance, muzzle);
    instance->FindInChildren<TraceSFX>()->Emit(muzzle->Position(), direction);
    pools->ReturnToPoolWithDelay(instance, TracerDestroyTime);
}

void WeaponManager::CloseWeaponPanel() const {
    chooseWeaponPanel->SetActive(false);
    // The panel also closes in a scene without this display.
    if (const auto display = UI::UIGame::Instance()) display->Resume();
}

Ref<Weapon> WeaponManager::GetWeaponByNameInList(WeaponNameList name) const {
    for (const auto& [id, item] : Items::ItemsManager::Instance()->Items()) {
        const auto weaponItem = item.As<Items::GameItemWeapon>();
        // Items that are not weapons or have no template are passed over; among equal names the
        // first in catalogue order wins.
        if (weaponItem && weaponItem->Weapon && weaponItem->Weapon->WeaponNameInList == name) return weaponItem->Weapon;
    }
    return DefaultWeapon;
}

}  // namespace Game::Weapons
