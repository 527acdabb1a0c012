#pragma once

#include "game/character/damage/attack_state.hpp"
#include "game/weapons/weapon.hpp"

class JointAmmoContainer;

namespace Game::Character {
class Player;
}

namespace Game::Weapons {

/// A gun that fires rays from a cartridge and reloads from a reserve: the player's container, or a count of its own.
class RangedWeapon : public Weapon {
public:
    static void Describe(engine::Type<RangedWeapon>& type);

    /// Loads an empty cartridge at once.
    void Init() override;
    /// Puts the cartridge back into the reserve.
    void DeInit() override;
    void Attack(engine::Ref<HitEntity> owner) override;
    /// A longer direction scatters less.
    void Attack(engine::Ref<HitEntity> owner, engine::Vec3 direction) override;
    void Attack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) override;

    virtual int AmmoInCartridgeCount() const;
    virtual void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    /// The cartridge and the reserve together.
    virtual int AmmoCount() const { return Reserve() + ammoInCartridgeCount; }
    virtual std::string AmmoCountText() const;
    /// Asking with an empty cartridge starts the reload, or tells the player that nothing is left.
    virtual RangedAttackState GetRangedAttackState();
    /// Spends from the cartridge, or adds to the reserve.
    virtual void ChangeAmmo(int amount);
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }

    /// Pays for one shot and announces it, if the weapon is ready.
    bool PrepareAttack();

    void CheckRecharge();
    void RechargeCall() { Start(Recharge()); }
    engine::Routine Recharge();
    void RechargeStart();
    void RechargeFinish();
    void Discharge();
    /// How far the reload has come, from 0 to 1 and on.
    float GetRechargeStatus() const { return (engine::Time::Now() - rechargeStartTime) / RechargeDelay; }
    void PlayRechargeSound(engine::Ref<engine::Speaker> source) const { PlaySound(source, RechargeSound); }

    /// A random offset to add to a unit direction.
    engine::Vec3 GetScatterVector() const;
    engine::Vec3 ScatterVector() const { return GetScatterVector(); }
    void SetScatterCalculateFromMuzzle(bool fromMuzzle = true) { scatterCalculateFromMuzzle = fromMuzzle; }
    void MakeShootTrace(engine::Vec3 direction, float length) const;
    void OnShootAlarm(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) const;

    Weapons::RangedWeaponType RangedWeaponType = Weapons::RangedWeaponType::Pistol;
    /// Its model shows only while it is in use.
    bool BigGun = false;
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    engine::Ref<engine::Object> Tracer;
    engine::Ref<engine::Sound> RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1;
    /// Degrees, like the kick of the player's camera.
    float ScatterAngle = 0;
    float FireKickPower = 0;
    bool IsFiniteAmmo = true;
    float ShootAlarmRange = 10;
    engine::Ref<engine::Object> Muzzle;
    /// Lets it shoot at a point that lies behind the muzzle.
    bool IgnoreMuzzleDirection = false;
    float RangedFireDistanceNPC = 15;
    int AmmoCartridgeCapacity = 1;
    /// The reserve of a weapon without a container.
    int AmmoOutOfCartridgeCount = 0;
    /// The player's stamina for one shot, in place of ammunition.
    float EnergyCost = 0;

    bool IsRecharging = false;
    engine::Ref<JointAmmoContainer> AmmoContainer;
    engine::Vec3 LastHitDirectionVector;
    engine::Vec3 LastHitPosition;
    float LastGetStateTime = 0;

    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    engine::Signal<engine::Ref<Weapon>> RechargeSuccessfullEvent;
    /// After each bullet.
    engine::Signal<engine::Ref<Weapon>> AfterAttackEvent;

    /// Where a shot along a direction starts when this owner fires it.
    engine::Vec3 AimedShotOrigin(const HitEntity& owner) const;

protected:
    void OnStart() override;
    void OnFrame() override;

    /// Its owner, where that is the player.
    engine::Ref<Character::Player> player;
    int ammoInCartridgeCount = 0;

private:
    static constexpr float TimeToDisableBigGunModel = 1;
    static constexpr const char* MuzzleName = "Muzzle";

    int Reserve() const;
    void AddToReserve(int amount);
    void StoreReserve() const;
    void OfferRefill();
    /// The muzzle, or the player's chest while the barrel pokes into something, which the shot would otherwise miss.
    engine::Vec3 ShotOrigin() const;
    int BulletsPerShot() const;
    void ResolveBullet(engine::Ref<HitEntity> owner, const CastResult& result, engine::Vec3 direction);
    /// The scatter radius of shots at the player, which grows with the player's speed and distance.
    float AnatherScatteringAlgorithm() const;
    void ShowModel(bool shown) const;

    float rechargeStartTime = 0;
    float maxScatterRadius = 0;
    bool scatterCalculateFromMuzzle = false;
    bool victimIsPlayer = false;
};

/// A gun with two muzzles, for `FireEyesTracer`.
class FireEyes final : public RangedWeapon {
public:
    static void Describe(engine::Type<FireEyes>& type);

    engine::Ref<engine::Object> SecondMuzzle;
};

}  // namespace Game::Weapons
