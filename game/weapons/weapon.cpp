/*
 * Replaces unset figures with working defaults, finds the weapon's owner and offers the plain ways
 * to deal damage and play sounds. DealDamage is static and takes what InflictDamageEvent sends, so
 * a holder can assign it as the handler as it stands.
 */
#include "game/weapons/weapon.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/sprite.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/weapons/whole_entity.hpp"

using namespace engine;

namespace Game::Weapons {

DESCRIBE(Weapon) {
    FIELDS(DebugLog, Archetype, Type, AmmoType, WeaponNameInList, Name, AttackDistance, Damage, WeaponDamageType,
           DefenceIgnorence, AttackDelay, SoundAttack, SoundHit, image, Unique, WeaponObjects, AimOffset);
    STATE(lastAttackTime);
    GETTERS(WeaponOwner, IsOnCooldown);
}

void Weapon::OnStart() {
    // Melee weapons get their reach first, so the camera's range goes only to the rest. Without a
    // main camera those keep the distance they have.
    if (AttackDistance <= 0 && Archetype == WeaponArchetype::Melee) AttackDistance = 1;
    if (AttackDistance <= 0 && Camera::Main()) AttackDistance = Camera::Main()->FarClip;
    // Zero or less counts as unset, so these fields cannot describe a weapon without damage or
    // without a cooldown.
    if (Damage <= 0) Damage = 1;
    if (AttackDelay <= 0) AttackDelay = 1;
}

// Inactive objects are searched too, so a weapon finds its owner while it is hidden.
void Weapon::Init() { weaponOwner = WholeEntity(FindInParents<HitEntity>(Inactive::Include)); }

void Weapon::DealDamage(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vec3 hitPos, Vec3 hitVector,
                        float defenceReduction) {
    victim->OnHit(weapon->WeaponDamageType, owner, weapon->Damage, hitPos, hitVector, defenceReduction);
}

void Weapon::PlaySound(Ref<Speaker> source, Ref<Sound> clip) {
    // A missing speaker or clip means silence, so callers need not check for either.
    if (source && clip) source->PlayOnce(clip);
}

void Weapon::PlayHitSound(Vec3 position) const {
    if (SoundHit) PointSoundManager::Instance()->Play3DSoundOnPoint(position, SoundHit);
}

}  // namespace Game::Weapons
