#pragma once

#include "game/foundation/services/service.hpp"

class HitEntity;

namespace Game::Items {
class GameItemWeapon;
class StuffHelper;
}  // namespace Game::Items

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

class AnimationController;
class CameraMode;
class Player;
class PlayerSetuperHelper;

/// The scene's access to the hero. It starts the one placed in the scene, and can swap it for another and back.
class PlayerManager final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static constexpr int kWeaponSlots = 7;

    static void Describe(engine::Type<PlayerManager>& type);
    static engine::Ref<PlayerManager> Instance() { return Service<PlayerManager>::Found(); }
    /// The hero in play; there always is one once the manager has started.
    static Character::Player& Hero();

    bool PlayerIsDefault() const { return Player == DefaulPlayer; }
    bool IsOriginalPlayer() const { return currPlayerInstance == defaultPlayerInstance; }
    bool IsGettingInOrOut() const;
    bool WeaponIsRecharging() const;
    /// The one ragdoll of the current hero.
    ObjectRef PlayerRagdoll();
    /// What enemies aim at: the seated driver, the ragdoll, or the hero itself.
    engine::Ref<HitEntity> PlayerAsTarget() const;
    engine::Ref<PlayerSetuperHelper> GetDefaultHelper();

    /// Whether nothing stands between the hero's position and the target's.
    bool OnPlayerSignline(const engine::Object& target) const;
    /// The same between their aim points. Only the first `maxDistance` metres are looked at.
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;
    bool OnPlayerSignline(const HitEntity& target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }

    /// Both keep the share of health, the stamina and the equipped weapons.
    void SwitchPlayer(ObjectRef newPlayerPrefab, engine::Vec3 position);
    void ResetPlayer();

    engine::LayerMask PlayerSignlineMask;
    float PlayerSignlineRadius = 50;

    engine::Ref<Character::Player> Player;
    engine::Ref<Weapons::WeaponController> WeaponController;
    engine::Ref<Character::AnimationController> AnimationController;
    engine::Ref<Items::StuffHelper> CurrentStuffHelper;

    engine::Ref<Character::Player> DefaulPlayer;
    engine::Ref<Weapons::WeaponController> DefaultWeaponController;
    engine::Ref<Character::AnimationController> DefaulAnimationController;
    engine::Ref<Items::StuffHelper> DefaultStuffHelper;
    engine::Ref<Items::StuffHelper> DefaultRagdollStuffHelper;

    /// The weapon holder writes what it equips here, so that the next hero is equipped alike.
    std::array<engine::Ref<Items::GameItemWeapon>, kWeaponSlots> ActualWeaponSlots;

private:
    /// What one hero hands on to the next.
    struct Condition {
        float healthShare = 1;
        float stamina = 0;
    };

    void OnCreate() override;

    void StartDefaultPlayer();
    Condition StandPlayerDown();
    void MakeCurrent(const PlayerSetuperHelper& helper);
    void CarryWeaponsOver(Weapons::WeaponController& from, Weapons::WeaponController& to) const;
    void BringIn(PlayerSetuperHelper& helper, Condition condition);

    ObjectRef defaultPlayerInstance;
    ObjectRef currPlayerInstance;
    engine::Ref<PlayerSetuperHelper> defaultHelper;
    ObjectRef defaultRagdollInstance;
    ObjectRef playerRagdollInstance;
    engine::Ref<CameraMode> defaulCameraMode;
};

}  // namespace Game::Character
