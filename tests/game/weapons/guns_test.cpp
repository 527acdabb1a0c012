/*
 * Fires guns at dummies and checks aiming, ammunition, reloading, spin-up and the effects of a
 * shot. Most tests build a gun from a few fields with Gun, fire it through Attack or HoldFire, and
 * read the result from the health lost, the ammo text and the attack state. The delay between
 * shots and the reload pass in simulated time, so a gun that has just fired needs frames before it
 * fires again.
 */
#include "engine/effects/ribbons.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/effects/hit_effects.hpp"
#include "game/weapons/effects/weapon_manager.hpp"
#include "game/weapons/ranged/minigun_ranged_weapon.hpp"
#include "tests/game/weapons/range_test.hpp"

using namespace engine;
using namespace Game::Weapons;
using Game::Character::TargetManager;

namespace {

class GunsTest : public RangeTest {
protected:
    // The fields are pasted after a comma inside the component's braces, so they must be a list of
    // JSON members without braces and may not be empty. The kind has to name a component that is a
    // RangedWeapon. Doubled braces stand for single ones in fmt::format.
    Ref<RangedWeapon> Gun(std::string_view fields, std::string_view kind = "RangedWeapon") {
        return Arm<RangedWeapon>(fmt::format(R"({{"children": {{"Muzzle": {{}}}},
            "{}": {{"Damage": 10, "AttackDelay": 0.1, "AmmoType": "None", "ShootAlarmRange": 0, {}}}}})",
                                             kind, fields));
    }

    /// As a held trigger does: asks in every step, and fires whenever it may.
    void HoldFire(Ref<RangedWeapon> gun, float seconds) {
        // One pass for each simulation step. The state is asked before every shot, so reloads,
        // spin-up and lack of ammunition hold the fire back just as they do in play.
        for (int i = 0; i < RoundToInt(seconds / Time::Step()); ++i) {
            if (gun->GetRangedAttackState() == RangedAttackState::Shoot) gun->Attack(shooter, kForward);
            RunFrames();
        }
    }
};

TEST_F(GunsTest, OnlyLivingStrangersAreEnemies) {
    const auto cast = [&](Vec3 from) { return TargetManager::Instance()->ShootFromAt(shooter, from, kForward, 50); };
    const auto stranger = Dummy({10, 0, 5});
    const auto companion = Dummy({20, 0, 5}, "Gang");
    const auto corpse = Dummy({30, 0, 5});
    corpse->Dead = true;

    // Companion and corpse stop the ray and are named as the entity hit, yet do not count as
    // enemies. The ray at x 40 meets nothing and ends at its full 50 m.
    const std::tuple<float, TargetType, Ref<HitEntity>, float> cases[] = {{0, TargetType::Default, {}, 1.5f},
                                                                          {10, TargetType::Enemy, stranger, 6.5f},
                                                                          {20, TargetType::Default, companion, 6.5f},
                                                                          {30, TargetType::Default, corpse, 6.5f},
                                                                          {40, TargetType::None, {}, 50}};
    for (const auto& [x, type, entity, length] : cases) {
        const CastResult result = cast({x, 1, -2});
        EXPECT_EQ(result.TargetType, type) << x;
        EXPECT_EQ(result.HitEntity, entity) << x;
        // The rays start at z -2, so a length of 6.5 ends at z 4.5, the near side of a dummy
        // standing at 5.
        EXPECT_TRUE(Near(result.HitPosition, {x, 1, length - 2}, 0.01f)) << x;
    }
}

TEST_F(GunsTest, FiresItsCartridgeReloadsWhatIsLeftAndFallsSilent) {
    const auto dummy = Dummy({0, 0, 8});
    const auto gun = Gun(R"("AmmoCartridgeCapacity": 3, "AmmoOutOfCartridgeCount": 5)");
    // The count of 5 includes the loaded rounds: 3 in the cartridge leave 2 in reserve.
    EXPECT_EQ(gun->AmmoCountText(), "3 / 2");

    HoldFire(gun, 1);
    EXPECT_EQ(Lost(dummy), 30);
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Recharge);
    // The reload can bring only the last 2 rounds, so the total is 5 shots of 10, and the gun ends
    // idle instead of recharging again.
    HoldFire(gun, 3);
    EXPECT_EQ(Lost(dummy), 50);
    EXPECT_EQ(gun->AmmoCountText(), "0 / 0");
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Idle);
}

TEST_F(GunsTest, AGunPutAwayInMidReloadIsLoadedWhenTakenAgain) {
    const auto gun = Gun(R"("AmmoCartridgeCapacity": 2, "AmmoOutOfCartridgeCount": 6)");
    HoldFire(gun, 0.5f);
    // Put away while the cartridge is empty and the reload is under way. The 2 s that follow must
    // not finish it; Init does, taking 2 of the 4 rounds left.
    gun->DeInit();
    gun->Host().SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(gun->AmmoCountText(), "0 / 4");

    gun->Host().SetActive(true);
    gun->Init();
    EXPECT_EQ(gun->AmmoCountText(), "2 / 2");
    EXPECT_EQ(gun->GetRangedAttackState(), RangedAttackState::Shoot);
}

TEST_F(GunsTest, AShotgunSpendsOneShellOnAllItsPelletsAndScatterFavoursTheMiddle) {
    const auto dummy = Dummy({0, 0, 1.7f});
    const auto gun = Gun(R"("RangedWeaponType": "Shotgun", "ScatterAngle": 45, "AmmoOutOfCartridgeCount": 2)");
    gun->Attack(shooter, dummy);
    // Eight pellets of 10 each. The dummy stands so close that even a scatter of 45 degrees lets
    // none go past it.
    EXPECT_EQ(Lost(dummy), 80);
    EXPECT_EQ(gun->AmmoCount(), 1);

    float sum = 0;
    for (int i = 0; i < 2000; ++i) sum += Length(gun->GetScatterVector());
    // Points spread evenly over a unit disc would lie 2 / 3 from the middle on average, so a mean
    // of 1 / 3 shows them crowding towards it.
    EXPECT_NEAR(sum / 2000, 1.0f / 3, 0.02f);
}

TEST_F(GunsTest, TheMinigunSpinsUpBeforeItFiresAndAgainAfterAPause) {
    const auto dummy = Dummy({0, 0, 8});
    const auto gun = Arm<RangedWeapon>(R"({"extends": "weapons/npc/minigun",
        "MinigunRangedWeapon": {"RotateToShooting": 10, "CrankingCounter": 10, "ScatterAngle": 0}})");
    for (int burst = 0; burst < 2; ++burst) {
        // Read anew for each burst, as the second has to be compared with what the first already
        // cost the dummy.
        const float before = Lost(dummy);
        HoldFire(gun, 0.95f);
        EXPECT_EQ(Lost(dummy), before);
        HoldFire(gun, 0.5f);
        EXPECT_GT(Lost(dummy), before);
        // Long enough for the barrels to lose their spin, so the second burst has to wait as long
        // as the first.
        RunSeconds(2.5f);
    }
}

TEST_F(GunsTest, ThePlayersStaminaGunsAndEndlessGunsNeedNoContainer) {
    BecomePlayer();
    const auto dummy = Dummy({0, 0, 8});
    for (const auto& [fields, kind] : {std::pair{R"("EnergyCost": 30)", "RangedWeapon"},
                                       std::pair{R"("EnergyPerShot": 30)", "EnergyAmmoRangedWeapon"}}) {
        // Both are refilled for each kind of gun, so the two rounds start alike.
        player->Stamina().Setup();
        dummy->Health->Setup();
        const auto gun = Gun(fields, kind);
        HoldFire(gun, 1);
        gun->DeInit();
        EXPECT_EQ(Lost(dummy), 30) << kind;
        // Three shots at 30 each take 90 of 100. The 10 left do not pay for a fourth, though the
        // second of held fire had time for more.
        EXPECT_EQ(player->Stamina().Current, 10) << kind;
    }

    const auto endless = Gun(R"("IsFiniteAmmo": false, "AmmoCartridgeCapacity": 7)");
    EXPECT_EQ(endless->AmmoCountText(), "7");
}

TEST_F(GunsTest, ThePlayerHitsSomeoneWhoIsNearerThanTheMuzzle) {
    BecomePlayer();
    const auto dummy = Dummy({0, 0, 0.8f});
    Gun(R"("IsFiniteAmmo": false)")->Attack(shooter, dummy);
    EXPECT_EQ(Lost(dummy), 10);
}

// With auto-aim off, the shot at what the crosshair found starts at a gun held off the hero's middle, and still
// finds a slim person wherever he stands.
TEST_F(GunsTest, WithAutoAimOffTheGunHitsASlimPersonThatTheCrosshairFound) {
    BecomePlayer();
    const auto gun = Gun(R"("IsFiniteAmmo": false, "AmmoCartridgeCapacity": 10)");
    // Aside, above and ahead of the hero's origin, so the line from the gun differs from the one
    // through his middle.
    gun->Host().SetLocalPosition({0.4f, 1.4f, 0.5f});
    holder->currentWeapon = gun;
    player->weaponController = holder;
    const auto aiming = TargetManager::Instance();
    ASSERT_FALSE(aiming->UseAutoAim);

    for (const Vec3& feet : {Vec3{0, 0, 20}, Vec3{3, 0, 12}, Vec3{-4, 0, 25}}) {
        const auto person = Build(R"({"layer": "Character", "Body": {"Kinematic": true},
            "BoxCollider": {"Size": [0.4, 2, 0.4]}, "HitEntity": {"Faction": "Civilian"}})");
        // The box is 2 m high about its middle, so raising it by 1 puts its foot on the ground.
        person->SetPosition(feet + Vec3{0, 1, 0});
        const auto status = person->Find<HitEntity>();
        status->Health->Setup(kDummyHealth, kDummyHealth);
        RunFrames();
        // Set by hand in place of the search that the crosshair would do.
        aiming->AutoAimTarget = person;
        player->Shoot();
        EXPECT_EQ(Lost(status), 10) << feet.x;
        // Gone before the next one comes, so nobody stands in a later line of fire; the 0.2 s
        // outlast the delay of 0.1 s between shots.
        person->Destroy();
        RunSeconds(0.2f);
    }
}

TEST_F(GunsTest, AShotFindsAPersonShortlyBeyondAVehiclesSkin) {
    const auto car = Build(R"({"layer": "SimpleStaticObject", "position": [0, 1, 5], "BoxCollider": {},
        "VehicleStatus": {"enabled": false}})");
    const auto person = Dummy({0, 0, 8});
    const auto struck = [&] { return TargetManager::Instance()->ShootAt(shooter, kForward, 50).HitEntity; };
    // Three metres beyond the car's middle the person is found in spite of the car in front; at
    // 4.5 m the car itself is what was struck.
    EXPECT_EQ(struck(), person);
    person->Host().SetPosition({0, 0, 9.5f});
    EXPECT_EQ(struck(), car->Find<HitEntity>());
}

TEST_F(GunsTest, ALaserLineEndsAtTheHitAndFadesAfterTheLastShot) {
    Dummy({0, 0, 14});
    const auto gun = Arm<RangedWeapon>(R"({"children": {"Muzzle": {}},
        "RangedWeapon": {"IsFiniteAmmo": false, "AmmoCartridgeCapacity": 9, "AttackDelay": 0.1},
        "LaserTracer": {"LaserPrefab": "@weapons/tracers/cyan_beam"}})");
    for (int shot = 0; shot < 2; ++shot) {
        gun->Attack(shooter, kForward);
        RunSeconds(0.4f);
    }
    // 0.4 s after the last shot the line is still drawn, and 0.2 s later its points are gone. It
    // ends at 13.5, the near side of the dummy at 14.
    const auto line = Scenes::Find<Line>();
    ASSERT_EQ(line->Points.size(), 4u);
    EXPECT_TRUE(Near(line->Points.back(), {0, 1, 13.5f}, 0.01f));
    RunSeconds(0.2f);
    EXPECT_TRUE(line->Points.empty());
    // Switching the gun off has to leave no beam in use.
    gun->Host().SetActive(false);
    EXPECT_EQ(InUse("cyan_beam"), 0);
}

TEST_F(GunsTest, ShortShotsLeaveNoTracerAndFullPoolsSkipTheirEffects) {
    const auto tracer = Assets::Template("weapons/tracers/bullet");
    WeaponManager::Instance()->StartTraceSfx(shooter->Host(), tracer, kForward, 9);
    EXPECT_EQ(InUse(tracer->Name()), 0);

    Build(R"({"BloodHitEffect": {"BloodSFXPrefabs": ["@effects/hit_puff"]}})");
    // No frame runs in between, so nothing is handed back meanwhile: of the 120 requests 100 get
    // an object, and the other 20 pass without an effect.
    for (int i = 0; i < 120; ++i) {
        WeaponManager::Instance()->StartTraceSfx(shooter->Host(), tracer, kForward, 12);
        shooter->SpecifficEffect(kZero);
    }
    EXPECT_EQ(InUse(tracer->Name()), 100);
    EXPECT_EQ(InUse("hit_puff"), 100);
    RunSeconds(5.1f);
    EXPECT_EQ(InUse(tracer->Name()) + InUse("hit_puff"), 0);
}

}  // namespace
