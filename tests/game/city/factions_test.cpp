/*
 * Checks how the factions manager scores the player with each faction, turns scores into
 * relations, and counts crimes. The tests start from the manager that Begin builds out of one
 * fixed JSON scene, then change scores or commit crimes and read the results back. Calling Begin
 * again replaces the manager, so only what went into the profile can carry over.
 */
#include "engine/ui/controls.hpp"
#include "game/character/damage/hit_entity.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

class FactionsTest : public RunTest {
protected:
    FactionsTest() { Begin(); }

    void Begin() {
        // The player starts at -10 with the Gang and at 3 with the Mafia, while the police, who
        // are not listed, start at 0.
        factions = Build(R"({
            "FactionsManager": {
                "CopRelationSlider": "Stars",
                "PlayerDefaultRelations": [{"NpcFaction": "Gang", "RelationValue": -10}, {"NpcFaction": "Mafia", "RelationValue": 3}],
                "NpcRelationsList": [
                    {"FirstFaction": "Police", "SecondFaction": "Police", "TheirRelations": "Friendly"},
                    {"FirstFaction": "Civilian", "SecondFaction": "Police", "TheirRelations": "Friendly"},
                    {"FirstFaction": "Gang", "SecondFaction": "Police", "TheirRelations": "Hostile"}]},
            "children": {"Stars": {"Slider": {}}}})")
                       ->Find<FactionsManager>();
    }

    float Value(Faction faction) { return factions->GetPlayerRelationsValue(faction); }

    Ref<FactionsManager> factions;
};

TEST_F(FactionsTest, PairsAnswerAlikeInEitherOrder) {
    // A score of exactly 10 already makes a friend, while 9.99 is still neutral.
    factions->ChangePlayerRelations(Faction::Yakuza, 10);
    factions->ChangePlayerRelations(Faction::Rednecks, 9.99f);
    const std::tuple<Faction, Faction, Relations> cases[] = {
        {Faction::NoneFaction, Faction::NoneFaction, Relations::Neutral},
        {Faction::Gang, Faction::Gang, Relations::Friendly},
        {Faction::Gang, Faction::Police, Relations::Hostile},
        {Faction::Gang, Faction::Mafia, Relations::Neutral},
        {Faction::Player, Faction::Gang, Relations::Hostile},
        {Faction::Player, Faction::Yakuza, Relations::Friendly},
        {Faction::Player, Faction::Rednecks, Relations::Neutral},
    };
    for (const auto& [one, other, expected] : cases) {
        SCOPED_TRACE(EnumName(one) + " and " + EnumName(other));
        EXPECT_EQ(factions->GetRelations(one, other), expected);
        EXPECT_EQ(factions->GetRelations(other, one), expected);
    }
}

TEST_F(FactionsTest, TwoCrimesMakeAStarUntilThePoliceAreHostile) {
    factions->CommitedACrime();
    EXPECT_EQ(factions->CurrentStarsCount(), 0);
    factions->CommitedACrime();
    EXPECT_EQ(factions->CopRelationSlider->Value(), 1);
    EXPECT_EQ(Value(Faction::Civilian), -2);

    // Two crimes have cost 2 points, so this leaves -9.5. The next crime makes it -10.5, which is
    // hostile, and the one after that changes nothing.
    factions->ChangePlayerRelations(Faction::Police, -7.5f);
    factions->CommitedACrime();
    factions->CommitedACrime();
    EXPECT_EQ(Value(Faction::Police), -10.5f);
    EXPECT_EQ(factions->CopRelationSlider->Value(), 5);

    factions->ChangePlayerRelations(Faction::Police, Relations::Neutral);
    EXPECT_EQ(factions->CopRelationSlider->Value(), 0);
}

TEST_F(FactionsTest, ThePoliceForgetHalfAPointASecondAfterTwentyQuietOnes) {
    // Time passes before the first crime, so the twenty quiet seconds must be counted from the
    // crimes and not from the start of the scene.
    RunSeconds(5.5f);
    for (int i = 0; i < 3; ++i) factions->CommitedACrime();
    RunSeconds(20);
    EXPECT_EQ(Value(Faction::Police), -3);
    RunSeconds(2);
    EXPECT_EQ(Value(Faction::Police), -2);
    // Eight seconds are worth four points, but from -2 the score stops at 0 and does not climb to
    // 2.
    RunSeconds(8);
    EXPECT_EQ(Value(Faction::Police), 0);
    EXPECT_EQ(Value(Faction::Civilian), 0);
}

TEST_F(FactionsTest, AProtectedVictimIsOneCrimeInEachLife) {
    const auto pools = Build(R"({"PoolManager": {}})")->Find<Game::GlobalComponent::PoolManager>();
    const auto person =
        Build(R"({"name": "Person", "active": false, "HitEntity": {"Faction": "Civilian"}})")->Find<HitEntity>();
    const Ref<HitEntity> victim = pools->GetFromPool(person);
    factions->PlayerAttackHuman(victim);
    factions->PlayerAttackHuman(victim);
    // A gang member is not protected, so of these three attacks only the first one on the civilian
    // costs a point.
    factions->PlayerAttackHuman(Build(R"({"HitEntity": {"Faction": "Gang"}})")->Find<HitEntity>());
    EXPECT_EQ(Value(Faction::Police), -1);

    pools->ReturnToPool(victim);
    // The pool must hand back the same object, or the second life would simply be a different
    // victim.
    ASSERT_EQ(pools->GetFromPool(person), victim);
    factions->PlayerAttackHuman(victim);
    EXPECT_EQ(Value(Faction::Police), -2);
}

TEST_F(FactionsTest, SavedValuesReturnWithoutThePoliceAndAShortArrayLeavesDefaults) {
    factions->ChangePlayerRelations(Faction::Gang, 4);
    factions->ChangePlayerRelations(Faction::Mafia, 4);
    factions->CommitedACrime();
    factions->SavePlayerRelations();
    Begin();
    EXPECT_EQ(Value(Faction::Mafia), 7);
    EXPECT_EQ(Value(Faction::Police), 0);

    // With a stored length of 1 only the Gang's -10 + 4 = -6 is read back, and the Mafia falls
    // back to its default of 3.
    BaseProfile::StoreValue(1, "PlayerRelationsValuesLength");
    Begin();
    EXPECT_EQ(Value(Faction::Gang), -6);
    EXPECT_EQ(Value(Faction::Mafia), 3);

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    Begin();
    EXPECT_EQ(Value(Faction::Gang), -10);
}

}  // namespace
