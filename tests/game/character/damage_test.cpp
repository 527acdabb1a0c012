/*
 * Checks how a hit entity loses health, ends a life and begins another, and how a stat
 * regenerates. Targets are built from JSON and put through Initialization, which begins a life,
 * before they are hit or killed.
 */
#include "game/character/damage/entity_manager.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;

namespace {

class DamageTest : public HeroTest {
protected:
    static Ref<HitEntity> Target(const std::string& fields = "") {
        const auto target = Build(R"({"HitEntity": {)" + fields + "}}")->Find<HitEntity>();
        target->Initialization();
        return target;
    }
};

TEST_F(DamageTest, DefenceTakesItsShareLessWhatTheAttackerIgnores) {
    struct Case {
        const char* fields;
        float ignored;
        float left;
    };
    // The loss is 10 times one minus the defence left after what is ignored. With 0.3 and 0.1 that
    // is 8, leaving 92; ignoring 0.5 stops at no defence and does not add damage. The doubled
    // Bullet entry shows that the last value counts: 0.5 and not 1.
    const Case cases[] = {
        {"", 0, 90},
        {R"("Defence": {"defencePrimitives": [["Bullet", 0.3]]})", 0.1f, 92},
        {R"("Defence": {"defencePrimitives": [["Bullet", 0.3]]})", 0.5f, 90},
        {R"("Defence": {"defencePrimitives": [["Bullet", 1], ["Energy", 1], ["Bullet", 0.5]]})", 0, 95},
        {R"("Immortal": true)", 0, 100}};
    for (const Case& test : cases) {
        const auto target = Target(test.fields);
        target->OnHit(DamageType::Bullet, nullptr, 10, kZero, kUp, test.ignored);
        EXPECT_FLOAT_EQ(target->Health->Current, test.left) << test.fields;
        EXPECT_EQ(target->LastHitVector, kUp);
    }

    Defence armour;
    armour.SetValue(DamageType::Bullet, 3);
    EXPECT_EQ((armour + armour).GetValue(DamageType::Bullet), 2) << "adding sums the limits too";
    EXPECT_EQ((armour * 0.25f - armour).GetValue(DamageType::Bullet), 0);
}

TEST_F(DamageTest, ALifeEndsOnceAndTheNextBeginsClean) {
    const auto target = Target();
    int deaths = 0;
    target->DiedEvent.Add(target, "count", [&] { ++deaths; });
    target->KilledByAbillity = WeaponNameList::SuperKick;
    target->Die();
    target->OnDie();
    target->OnHealthPickUp(50);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(target->Health->Current, 0);
    EXPECT_TRUE(EntityManager::Instance()->EntityWasKilled(target));

    target->Initialization();
    EXPECT_EQ(target->KilledByAbillity, WeaponNameList::None);
    EXPECT_FALSE(EntityManager::Instance()->EntityWasKilled(target));
    // The handler was added in the first life and is not called in the second, so a listener must
    // be added again for a new life.
    target->Die();
    EXPECT_EQ(deaths, 1);
}

TEST_F(DamageTest, RegenerationKeepsTheFirstRateThatItSaw) {
    CharacterStat stamina;
    stamina.DoFixedUpdate();
    for (const float rate : {60.0f, 600.0f}) {
        stamina.RegenPerSecond = rate;
        stamina.DoFixedUpdate();
    }
    // The two later steps add 1 each; had the rate of 600 been taken up, the sum would be 11.
    EXPECT_FLOAT_EQ(stamina.Current, 2);
    stamina.Setup(150, 100);
    stamina.DoFixedUpdate();
    EXPECT_EQ(stamina.Current, 100);
}

}  // namespace
