/*
 * Builds a small range from templates, on which weapon tests arm a shooter, hit dummies and read
 * the damage as lost health. The constructor opens it with a plain gangster as the shooter.
 * `BecomePlayer` replaces him with a player who has a weapon holder, so it has to come before
 * `SetStat` and before `Arm`, which hangs its weapon on whoever is the shooter at that moment.
 */
#pragma once

#include "engine/physics/physics.hpp"
#include "engine/ui/label.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/city/statuses/body_part_damage_reciever.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "tests/support/run_test.hpp"

/// A shooting range: the services that weapons call, a gangster at the origin, and dummies to hit.
class RangeTest : public RunTest {
protected:
    // Far more than a few hits take off, so a dummy outlives them and the whole damage can be
    // read.
    static constexpr float kDummyHealth = 10000;

    RangeTest() { OpenRange(); }

    // Can be called again after a `Restart`, since the new run has none of these objects;
    // `shooter` then refers to the new gangster.
    void OpenRange() {
        Build(R"({"extends": "scenes/game/foundation", "children": {"StashManager": null, "SectorManager": null}})");
        Build(R"({"tag": "MainCamera", "position": [0, 1, -3], "Camera": {}, "FactionsManager": {},
            "Constant": {"isTest": true}, "AmmoManager": {}, "ExplosionSFX": {}, "WeaponManager": {},
            "TargetManager": {"ShootingLayerMask": ["Character", "SimpleStaticObject"]}})");
        shooter = Dummy({0, 0, 0}, "Gang");
    }

    /// A box 1 m across and 2 m tall that stands at `position`.
    static engine::Ref<HitEntity> Dummy(engine::Vec3 position, std::string_view faction = "Civilian") {
        // The doubled braces are literal ones for `fmt`, and the single pair takes the faction.
        // The kinematic body keeps a dummy in place when it is hit. The box is centred 1 m up, so
        // one placed at (0, 0, 5) reaches from y = 0 to 2 and from z = 4.5 to 5.5.
        const auto dummy = Build(fmt::format(R"({{"layer": "Character", "Body": {{"Kinematic": true}},
            "BoxCollider": {{"Size": [1, 2, 1], "Center": [0, 1, 0]}},
            "HitEntity": {{"Faction": "{}", "NpcShootVectorOffset": [0, 1, 0]}}}})",
                                             faction));
        dummy->SetPosition(position);
        dummy->Find<HitEntity>()->Health->Setup(kDummyHealth, kDummyHealth);
        return dummy->Find<HitEntity>();
    }

    /// A second collider of the entity.
    static engine::Ref<engine::Object> AddBodyPart(engine::Ref<HitEntity> entity) {
        const auto part = Build(R"({"layer": "Character", "position": [0, 1, 0], "SphereCollider": {},
            "BodyPartDamageReciever": {"DamageCounter": 1}})",
                                entity->Host());
        part->Find<Game::Enemy::BodyPartDamageReciever>()->RerouteEntity = entity;
        return part;
    }

    // Right only for entities set up by `Dummy`: one with 9975 health left has lost 25.
    static float Lost(engine::Ref<HitEntity> dummy) { return kDummyHealth - dummy->Health->Current; }

    /// A started weapon in the shooter's hands, 1 m up and 1 m in front.
    template <class T>
    engine::Ref<T> Arm(std::string_view json) {
        const auto weapon = Build(json, shooter->Host())->Find<T>();
        weapon->Host().SetLocalPosition({0, 1, 1});
        weapon->Init();
        // Ties the weapon's damage event straight to `DealDamage`, so that raising the event deals
        // the damage.
        weapon->InflictDamageEvent = {{}, "damage", &Game::Weapons::Weapon::DealDamage};
        RunFrames();
        return weapon;
    }

    /// Makes the shooter a motionless player with a holder of four slots.
    void BecomePlayer() {
        // The gangster ends here, so a reference to him that a test took earlier is of no more
        // use.
        shooter->Host().Destroy();
        // The paths start from the hero: "Fists" is the child at the end of the template and "."
        // is the hero's own object, which carries the label.
        const auto hero = Build(R"({"Label": {},
            "Player": {"enabled": false, "Faction": "Player", "stats": {"upgradeValues": "progression/upgrades"}},
            "WeaponController": {"AmmoText": ".", "WeaponSet": {"Slots": [
                {"WeaponSlotType": "None", "WeaponInstance": "Fists"}, {"WeaponSlotType": "Melee", "Placeholder": "."},
                {"WeaponSlotType": "Additional", "Placeholder": "."}, {"WeaponSlotType": "Main", "Placeholder": "."}]}},
            "children": {"Fists": {"extends": "weapons/bare_hands"}}})");
        shooter = player = hero->Find<Game::Character::Player>();
        player->Stamina().Setup(100, 100);
        holder = hero->Find<Game::Weapons::WeaponController>();

        // The manager stays inactive, so its fields are filled in by hand and it is registered
        // explicitly.
        const auto players = Build(R"({"active": false, "PlayerManager": {}})")->Find<Game::Character::PlayerManager>();
        players->Player = players->DefaulPlayer = player;
        players->WeaponController = holder;
        Service<Game::Character::PlayerManager>::Register(players);
        // Comes last, when the registered manager already knows both the player and the holder.
        holder->Initialization();
    }

    void SetStat(Game::Character::Stats::StatsList stat, float value) const {
        // Overwrites the value at the level the player has reached instead of spending points:
        // with no points spent, that is the first value of the row. `at` throws if the row has no
        // such level. `player` is empty until `BecomePlayer`.
        auto* row = player->stats->upgradeValues->GetStatMas(stat);
        row->values.at(row->SpentPoints) = value;
    }

    static int InUse(const std::string& pool) {
        const auto* config = Game::GlobalComponent::PoolManager::Instance()->GetConfig(pool);
        return config ? config->ItemsInUse : 0;
    }

    // The same entity as `player` once `BecomePlayer` has run.
    engine::Ref<HitEntity> shooter;
    engine::Ref<Game::Character::Player> player;
    engine::Ref<Game::Weapons::WeaponController> holder;
};
