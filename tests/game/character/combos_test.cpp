/*
 * Raises player kills directly on the kill event and checks the combo counts and timed buffs that
 * follow. The combo manager keeps an overall count and a count for the current weapon, and the
 * controllers start their effects once a count reaches their trigger. An effect changes the hero's
 * immunity, defence, speed or weapon damage for a few seconds and must hand back just what it
 * added. The last test runs on a shipped scene and checks its rewards in health and experience.
 */
#include "game/character/combos/combo_effects.hpp"
#include "game/character/combos/special_weapon_combo_controller.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/weapon.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

/// A combo manager with a ten-second window and one controller that hears every kill, whose first kill starts a
/// stackable knock-down immunity, a defence burst and a speed burst.
class ComboTest : public HeroTest {
protected:
    ComboTest() {
        Build(R"({"ComboManager": {"AutoCalculateMaxTime": false, "MaxTimeBetweenKills": 10}, "children": {
            "Effects": {
                "SpecialWeaponComboController": {"WeaponDependent": false, "comboEffectTriggers": [
                    {"ComboTriggerMultiplier": 1, "ComboEffects": ["Steady", "Defence", "Speed"]}]},
                "children": {
                    "Steady": {"ImuneToFallCombo": {"CollisionInvul": true, "ExplosionInvul": true, "MaxStacks": 3}},
                    "Defence": {"DefenceBurstCombo": {"MaxStacks": 3, "DefencePerStack": {"defencePrimitives": [
                        {"DamageType": "Bullet", "DefenceMultiplier": 0.1}]}}},
                    "Speed": {"SpeedBurstCombo": {"SpeedPercentPerStack": 50}}
                }
            }
        }})");
        // Two frames let the built objects start. Errors logged during the set-up are then thrown
        // away, so that a later check sees just its own.
        RunFrames(2);
        TakeErrors();
    }

    // None leaves the kill to the weapon in the hero's hand; a named ability takes its place in
    // the weapon count.
    static Ref<HitEntity> Victim(WeaponNameList killedBy = WeaponNameList::None) {
        const auto victim = Build(R"({"HitEntity": {}})")->Find<HitEntity>();
        victim->KilledByAbillity = killedBy;
        return victim;
    }

    static void Kill(WeaponNameList killedBy = WeaponNameList::None) {
        EntityManager::Instance()->PlayerKillEvent(Victim(killedBy));
    }

    static ComboManager& Combos() { return *ComboManager::Instance(); }
    template <class T>
    static T& Effect() {
        return *Scenes::Find<T>();
    }
};

TEST_F(ComboTest, CountsAllKillsAndEachWeaponsRunUntilTheWindowCloses) {
    struct Row {
        WeaponNameList killedBy;
        int overall, weapon;
    };
    // Fists are the hero's weapon in hand; the kick is a power that names itself.
    for (const Row row :
         {Row{WeaponNameList::None, 1, 1}, Row{WeaponNameList::Knife, 2, 1}, Row{WeaponNameList::Knife, 3, 2},
          Row{WeaponNameList::SuperKick, 4, 1}, Row{WeaponNameList::Knife, 5, 1}}) {
        // Nine seconds is inside the ten-second window, and each kill opens it anew, so five kills
        // make one run. The weapon count starts at 1 whenever the weapon changes: the knife
        // reached 2, and after the kick it is back at 1.
        Kill(row.killedBy);
        EXPECT_EQ(Combos().OverallComboInfo().ComboMultiplier, row.overall);
        EXPECT_EQ(Combos().WeaponComboInfo().ComboMultiplier, row.weapon) << EnumName(row.killedBy);
        RunSeconds(9);
    }
    EXPECT_EQ(Combos().WeaponComboInfo().WeaponNameInList, WeaponNameList::Knife);

    RunSeconds(2);
    EXPECT_EQ(Combos().OverallComboInfo().ComboMultiplier, 0);
    Kill(WeaponNameList::None);
    EXPECT_EQ(Combos().OverallComboInfo().ComboMultiplier, 1);
    EXPECT_EQ(Combos().WeaponComboInfo().WeaponNameInList, WeaponNameList::Fists);
}

TEST_F(ComboTest, SeveralImmunityStacksGiveBackExactlyWhatTheyTook) {
    // An immunity from elsewhere that the combo must leave alone.
    Hero().SetRDExpInvul(true);
    auto& steady = Effect<ImuneToFallCombo>();
    steady.StopEffect();
    EXPECT_TRUE(Hero().RDExpInvul()) << "a stop without a start lowered another's immunity";

    for (int kill = 0; kill < 3; ++kill) Kill();
    ASSERT_EQ(steady.CurrStacks(), 3);
    EXPECT_TRUE(Hero().RDCollInvul() && Hero().RDExpInvul());
    // Longer than the effect but shorter than the kill window, so the stacks end while the combo
    // is still open.
    RunSeconds(5.1f);
    EXPECT_FALSE(steady.IsActive());
    EXPECT_FALSE(Hero().RDCollInvul());
    EXPECT_TRUE(Hero().RDExpInvul());
    // The other immunity was raised once, so lowering it once must end it; a stack that gave back
    // too little would keep it up.
    Hero().SetRDExpInvul(false);
    EXPECT_FALSE(Hero().RDExpInvul());
}

TEST_F(ComboTest, AnUpgradeBoughtDuringADefenceBurstOutlastsIt) {
    using Game::Character::Stats::StatsList;
    const float before = Hero().Defence->GetValue(DamageType::Bullet);
    Kill();
    EXPECT_NEAR(Hero().Defence->GetValue(DamageType::Bullet), before + 0.1f, 1e-5f);

    // The upgrade is written while the burst is running. When the burst ends it must take off its
    // own 0.1 and not restore the value from before, which would lose the upgrade.
    Stats::StatsManager::SaveStat(StatsList::BulletsDefence, 3);
    Hero().UpdateStats(false);
    const float upgraded = Hero().stats->GetPlayerStat(StatsList::BulletsDefence);
    ASSERT_GT(upgraded, before) << "the upgrade table gives no more defence for more points";
    RunSeconds(5.1f);
    EXPECT_FALSE(Effect<DefenceBurstCombo>().IsActive());
    EXPECT_FLOAT_EQ(Hero().Defence->GetValue(DamageType::Bullet), upgraded);
}

TEST_F(ComboTest, AHeroesSwitchGivesTheOldHeroItsValuesAndBuffsTheNewOne) {
    // Kept from before the switch, because Hero() gives the new hero afterwards and the old one's
    // speed must still be read.
    const auto robot = Hero().animController;
    const float pace = robot->SpeedMults().x;
    Kill();
    ASSERT_FLOAT_EQ(robot->SpeedMults().x, pace * 1.5f);

    // The switch ends the burst at once: the old pace is back without any wait, and the next kill
    // buffs the new hero from its own pace.
    SwitchToPlainHero();
    EXPECT_FLOAT_EQ(robot->SpeedMults().x, pace);
    EXPECT_FALSE(Effect<SpeedBurstCombo>().IsActive());
    const auto runner = Hero().animController;
    ASSERT_NE(runner, robot);
    const float runnersPace = runner->SpeedMults().x;
    Kill();
    EXPECT_FLOAT_EQ(runner->SpeedMults().x, runnersPace * 1.5f);
    EXPECT_EQ(Combos().WeaponComboInfo().WeaponNameInList, Hero().WeaponController()->currentWeapon->WeaponNameInList);
}

TEST_F(ComboTest, ADamageBurstStrengthensOnlyItsOwnWeaponAndGivesTheDamageBack) {
    const auto fists = Hero().WeaponController()->currentWeapon;
    const float damage = fists->Damage;
    ASSERT_GT(damage, 0);
    const Ref<Object> bound = Build(R"({
        "SpecialWeaponComboController": {"comboEffectTriggers": [{"ComboTriggerMultiplier": 2, "ComboEffects": ["."]}]},
        "DamageBurstCombo": {"DamagePercentPerStack": 10, "MaxStacks": 5, "MultAsStackCount": true}})");
    // Ties the controller to the fists before its first frames run, so that it follows their kills
    // and not those of another weapon.
    bound->Find<SpecialWeaponComboController>()->LinkedWeapon = fists;
    RunFrames(2);

    Kill();
    EXPECT_FLOAT_EQ(fists->Damage, damage) << "one kill is below the trigger";
    Kill();
    // The multiplier of 2 becomes the stacks, and the start adds one.
    EXPECT_FLOAT_EQ(fists->Damage, damage * 1.3f);
    // This lifts the overall count to 3, but it belongs to the knife's run and not the fists', so
    // no stack is added.
    Kill(WeaponNameList::Knife);
    EXPECT_FLOAT_EQ(fists->Damage, damage * 1.3f) << "another weapon's kill moved this one's burst";
    RunSeconds(5.1f);
    EXPECT_FALSE(Scenes::Find<DamageBurstCombo>()->IsActive());
    EXPECT_FLOAT_EQ(fists->Damage, damage);
}

TEST_F(ComboTest, AnEndedSceneLeavesNothingOnTheRunsLists) {
    // Taken before the scene is replaced, to ask the lists that outlive it about the old
    // subscribers.
    const auto manager = ComboManager::Instance();
    const auto controller = Scenes::Find<SpecialWeaponComboController>();
    const auto hero = Heroes().Player;
    LoadScene("{}");
    auto& kills = EntityManager::Instance()->PlayerKillEvent;
    EXPECT_FALSE(kills.Has(manager, Tag(&ComboManager::ComboCount)));
    if (hero)
        EXPECT_FALSE(
            hero->PlayerGetInOutVehicleEvent.Has(controller, Tag(&SpecialWeaponComboController::OnPlayerEnterVehicle)));
    kills(Victim());
    EXPECT_TRUE(TakeErrors().empty());
}

class ShippedComboTest : public HeroTest {
protected:
    ShippedComboTest() {
        Scenes::Load("ComboYard");
        RunFrames(5);
        SetVideos(false);
    }
};

TEST_F(ShippedComboTest, FromTheSecondKillARunHealsAndFromTheThirdItPaysExperienceByItsLength) {
    // The kills come within one step, so that no regeneration tops the bar up or brings it back to its full mark.
    Hero().Health->Current = 10;
    PlayerInfoManager::SetExperience(0);
    const float max = Hero().Health->Max;
    float health = 10;
    int experience = 0;
    // The second kill heals a tenth of the maximum, and the tenth kill reaches the cap of a half.
    // The third pays 15 of the victim's 100, and the twelfth 60.
    for (int kill = 1; kill <= 12; ++kill) {
        SCOPED_TRACE(kill);
        const auto victim = Build(R"({"HitEntity": {"ExperienceForAKill": 100}})")->Find<HitEntity>();
        EntityManager::Instance()->PlayerKillEvent(victim);
        // A twentieth of the health a kill, up to half, and a twentieth of the victim's worth, up to all of it.
        if (kill >= 2) health += std::min(0.05f * kill, 0.5f) * max;
        if (kill >= 3) experience += static_cast<int>(std::min(0.05f * kill, 1.0f) * 100);
        EXPECT_NEAR(Hero().Health->Current, health, 0.01f);
        EXPECT_EQ(PlayerInfoManager::Experience(), experience);
    }
    // Healing may pass the maximum, which is why the expected sum is not capped.
    EXPECT_GT(Hero().Health->Current, max);
}

}  // namespace
