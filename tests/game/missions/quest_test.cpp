/*
 * Runs the whole game scene with quests supplied by the test and checks them from offer to reward.
 * A test passes its quests to Play, which loads the scene and keeps a copy of what the hub offers;
 * Begin then chooses and starts a quest, and Arrive raises the event that ends a reach task. Most
 * outcomes are read from shared state such as the wallet, the hub's lists and the visible panels.
 * Restart followed by Play shows what the store keeps between runs. The achievement tests at the
 * end use the same scene without quests and drive it through the hub's events.
 */
#include "engine/os/preferences.hpp"
#include "engine/ui/label.hpp"
#include "game/character/combos/combo_manager.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/bosses/boss_respawner.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/devtools/cheats.hpp"
#include "game/foundation/collections/collection_pickups_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/utilities/time_manager.hpp"
#include "game/missions/achievements/achievement.hpp"
#include "game/missions/daily/daily_bonuses_manager.hpp"
#include "game/missions/dialogs/dialog_manager.hpp"
#include "game/missions/panels/mission_center.hpp"
#include "game/missions/panels/qwest_complete_panel.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest_profile.hpp"
#include "game/missions/quests/qwest_timer_manager.hpp"
#include "game/missions/quests/qwest_zones.hpp"
#include "game/missions/tasks/training_tasks.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/ui/log/in_game_log_manager.hpp"
#include "game/ui/marks/ui_mark_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/weapons/ammo/ammo_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/weapon.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game;
using namespace Game::GlobalComponent::Qwest;
using Character::PlayerInfoManager;
using Character::PlayerManager;
using GlobalComponent::DailyBonusesManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Reward = UniversalReward;

namespace {

/// The game's scene with quests of the test's own, written in the game's format.
class QuestTest : public RunTest {
protected:
    /// A quest that pays 100 and can be listed. Its tasks follow in `fields`.
    static std::string Quest(const std::string& name, const std::string& fields) {
        // StartDialog is a string that itself holds JSON, so its inner quotes are escaped. The raw
        // literal keeps the backslashes, and the outer quotes are part of the value.
        constexpr const char* kDialog =
            R"("{\"DialogName\":\"d\",\"Replics\":[{\"Replica\":\"a\"},{\"Replica\":\"b\"}]}")";
        // `{0}` is used for both the name and the title, so a status text starts with the quest's
        // name. `fields` must hold at least one member, as the comma before it is fixed.
        return fmt::format(
            R"({{"Name": "{0}", "QwestTitle": "{0}", "Rewards": {{"MoneyReward": 100}}, "StartDialog": {1}, {2}}})",
            name, kDialog, fields);
    }

    // `more` is pasted before the closing brace and must therefore start with a comma. The point
    // is 50 above the ground plane's zero, so the tests report the arrival themselves or move the
    // marked point to the player.
    static std::string Reach(const std::string& more = "") {
        return R"({"$type": "ReachPointTask", "PointPosition": {"x": 0, "y": 50, "z": 0})" + more + "}";
    }

    // The quests and all stored settings must be in place before the scene loads, because the hub
    // reads them while it comes up. Calling it again after Restart plays the same quests on the
    // progress stored so far.
    void Play(const std::vector<std::string>& quests) {
        std::string list;
        for (const std::string& quest : quests) list += (list.empty() ? "" : ",") + quest;
        Pack::Provide("quests/story.text.json", "[" + list + "]");
        Preferences::SetString("lang", "en");
        // With the opening quest marked as done and the training skipped, a new profile offers the
        // test's quests at once.
        QwestProfile::MarkDone(Qwest::kOpeningName);
        BaseProfile::SetSkipTraining(true);
        // The day's bonus is taken, so that the wallet holds only what quests pay.
        BaseProfile::StoreValue(TimeManager::Today(), DailyBonusesManager::bonusReceivingTimeKey);
        run->LoadFirstScene("Game");
        RunFrames(15);
        hub = GameEventManager::Instance();
        // This is a copy. The hub's own list changes as quests end, while the indices in `offered`
        // stay those of the first offer.
        offered = hub->MissionCenterQwests;
    }

    // Follows the player's way: the quest is chosen in the mission centre first, since the hub
    // refuses to start one that is not chosen. The result is that of StartQwest alone. The start
    // dialog is left at once, because time stands still while a dialog is open.
    bool Begin(Ref<Qwest> quest) {
        MissionCenter::Instance()->GetMission("", "", "", quest);
        const bool started = hub->StartQwest(quest);
        hub->ClearQwestStartPoint();
        DialogSystem::DialogManager::Instance()->ExitFromDialog();
        return started;
    }

    // Names the quest's current task as the one whose point was reached, so nothing has to move.
    // The quest must still have a task when this is called.
    void Arrive(Ref<Qwest> quest) { hub->Event().PointReachedEvent(kZero, quest->GetCurrentTask().Get()); }

    std::vector<std::string> OfferedNames() const {
        std::vector<std::string> names;
        for (const auto& quest : hub->MissionCenterQwests) names.push_back(quest->Name);
        return names;
    }

    static int WeaponId(const char* name) {
        // The catalogue's items are looked up with inactive objects included. A wrong name would
        // end in a null reference here, not in a failed check.
        return Scenes::FindObject(std::string("Catalogue/Weapons/") + name, Inactive::Include)
            ->Find<Items::GameItem>()
            ->ID;
    }

    // Both are filled by Play and are replaced when it runs again after a Restart, so references
    // taken from them earlier belong to the old run.
    Ref<GameEventManager> hub;
    std::vector<Ref<Qwest>> offered;
};

TEST_F(QuestTest, SuccessPaysAndOffersTheFollowUpsOrTheRepeatableQuestItself) {
    const std::string task = R"("MMMarkId": 1, "TasksList": [)" + Reach() + "]";
    // Second is written inside First's QwestTree under the id 2 and points back to its parent by
    // the id 1. The top-level list then names it only by reference, so that both places mean one
    // quest.
    const std::string second = Quest("Second", R"("$id": "2", "ParentQwest": {"$ref": "1"}, )" + task);
    const std::vector quests{Quest("First", R"("$id": "1", )" + task + R"(, "QwestTree": [)" + second + "]"),
                             std::string(R"({"$ref": "2"})"), Quest("Chore", R"("RepeatableQuest": true, )" + task)};
    Play(quests);
    ASSERT_THAT(OfferedNames(), ElementsAre("First", "Chore"));
    for (const auto& quest : offered) {
        ASSERT_TRUE(Begin(quest));
        Arrive(quest);
    }
    // First and Chore pay 100 each. First then gives way to its follow-up, while Chore is offered
    // again because it is repeatable.
    EXPECT_EQ(PlayerInfoManager::Money(), 200);
    EXPECT_THAT(OfferedNames(), ElementsAre("Second", "Chore"));

    // The same data is loaded once more, yet First does not return: what was finished comes from
    // the store and not from the quest file.
    Restart();
    Play(quests);
    EXPECT_THAT(OfferedNames(), ElementsAre("Second", "Chore"));
}

TEST_F(QuestTest, TheRewardPanelShowsWhatWasPaidWithItsOwnVipFactor) {
    const std::string fields = R"("MMMarkId": 1, "ShowQwestCompletePanel": true, "TasksList": [)" + Reach() + "]";
    Play({Quest("Cash", fields), Quest("Papers", fields)});
    // The rewards are replaced on the loaded quest, so this quest no longer pays the 100 that
    // Quest() writes.
    offered[1]->Rewards = {.ExperienceReward = 300, .MoneyReward = 20, .RewardInGems = true};
    PlayerInfoManager::SetVipLevel(1);
    const auto shown = QwestCompletePanel::Instance()->RewardText;
    // A VIP level adds 10 % to money, 20 % to experience and 1 % to gems.
    Begin(offered[0]);
    Arrive(offered[0]);
    // 100 with 10 % more is 110. The text keeps a space after each currency even when no
    // experience follows.
    EXPECT_EQ(shown->Text(), "Money +110 ");
    Begin(offered[1]);
    Arrive(offered[1]);
    // 20 gems with 1 % more are 20.2, and 300 experience with 20 % more is 360. The wallet counts
    // whole gems, so it holds 20 although the panel shows the fraction.
    EXPECT_EQ(shown->Text(), "Gems +20.2 XP +360");
    EXPECT_EQ(PlayerInfoManager::Gems(), 20);
}

TEST_F(QuestTest, AQuestWithBadDataIsLeftOutByNameAndTheOthersPlay) {
    const std::string mute = R"("{\"DialogName\":\"m\",\"Replics\":[]}")";
    // Three different faults, each in a quest of its own: no task at all, an item id that the
    // catalogue lacks, and an end dialog without a line. The good quest comes last, so it is only
    // offered if reading goes on after each fault.
    Play({Quest("Empty", R"("MMMarkId": 1, "TasksList": [])"),
          Quest("Unsold", R"("MMMarkId": 1, "TasksList": [{"$type": "BuyGameItemTask", "ItemID": 9999}])"),
          Quest("Mute", R"("MMMarkId": 1, "TasksList": [)" + Reach(R"(, "EndDialogData": )" + mute) + "]"),
          Quest("Sound", R"("MMMarkId": 1, "TasksList": [)" + Reach() + "]")});
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3);
    // The messages come in the order of the file and count tasks from 1.
    EXPECT_THAT(errors[0], HasSubstr("\"Empty\" is left out: no task"));
    EXPECT_THAT(errors[1], HasSubstr("\"Unsold\" is left out: task 1: the item 9999 is not in the catalogue"));
    EXPECT_THAT(errors[2], HasSubstr("\"Mute\" is left out: task 1: a dialog without a line"));
    EXPECT_THAT(OfferedNames(), ElementsAre("Sound"));
    ASSERT_TRUE(Begin(offered[0]));
    Arrive(offered[0]);
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
}

TEST_F(QuestTest, ATimedQuestShutsOthersOutGainsTimeAndFailsAtZero) {
    // Race has two reach tasks. The second is written inside the first as its NextTask and is
    // listed again by reference; its AdditionalTimer of 7.6 seconds is granted once it becomes the
    // current task.
    Play({Quest("Plain", R"("MMMarkId": 1, "TasksList": [)" + Reach() + "]"),
          Quest("Race", R"("MMMarkId": 1, "TimerValue": 65.5, "TasksList": [)" +
                            Reach(R"(, "NextTask": )" + Reach(R"(, "$id": "1", "AdditionalTimer": 7.6)")) +
                            R"(, {"$ref": "1"}])"),
          Quest("Late", R"("MMMarkId": 1, "TasksList": [)" + Reach() + "]")});
    const auto plain = offered[0], race = offered[1];
    const auto clock = QwestTimerManager::Instance()->TimerText;
    Begin(plain);
    Begin(race);
    // The clock drops the fraction: 65.5 seconds are shown as 01:05.
    EXPECT_EQ(clock->Text(), "01:05");
    // A quest that was never chosen is refused here, and while a timed quest runs the others are
    // shut out as well.
    EXPECT_FALSE(hub->StartQwest(offered[2]));
    // This arrival has no effect while the race is on: Plain stays active below and its 100 is
    // never paid. The race's own arrival moves it on and brings 65.5 + 7.6 = 73.1 seconds, shown
    // as 01:13.
    Arrive(plain);
    Arrive(race);
    RunFrames();
    EXPECT_EQ(clock->Text(), "01:13");
    EXPECT_THAT(hub->ActiveQwests, ElementsAre(plain, race));

    // Takes away all but about 0.02 seconds. The clock already reads 00:00, but the quest fails
    // only when the rest has run out, which takes a few frames at normal speed.
    QwestTimerManager::Instance()->AddAdditionalTime(-73.08f);
    RunFrames();
    EXPECT_EQ(clock->Text(), "00:00");
    Time::SetScale(1);
    RunFrames();
    EXPECT_FALSE(hub->TimeQwestActive() || Contains(hub->ActiveQwests, race));
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
}

TEST_F(QuestTest, AQuestThatEndsAtItsStartIsNeitherMarkedNorTimed) {
    Play({Quest("Owned",
                R"("MMMarkId": 1, "TimerValue": 30, "TasksList": [{"$type": "BuyGameItemTask", "ItemID": 101}])")});
    // The quest's JSON has to give the item as a plain number, so this check stops the test if the
    // pistol's id in the catalogue is no longer 101.
    const int pistol = WeaponId("Pistol");
    ASSERT_EQ(dynamic_cast<BuyGameItemTask&>(*offered[0]->TasksList[0]).ItemID, pistol);
    // The pistol counts as bought before the quest starts, so its only task is complete the moment
    // it begins. The quest ends inside StartQwest, and the steps that follow a start must not mark
    // it or set its 30 second timer.
    Shop::ShopManager::SetBIValue(pistol, 1);
    Begin(offered[0]);
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
    EXPECT_FALSE(hub->MarkedQwest || hub->TimeQwestActive());
}

TEST_F(QuestTest, ACounterLoopsAndARestartedReachTaskKeepsItsNewPoint) {
    // The reach task leads to a counter that sends it back. The counter needs three checks, so the
    // arrivals count 1, 2 and 3, and the third ends the quest instead of returning.
    Play({Quest(
        "Laps",
        R"("MMMarkId": 1, "TasksList": [)" +
            Reach(
                R"(, "$id": "1", "NextTask": {"$id": "2", "$type": "CounterTask", "TaskChecksCount": 3, "ReturnTask": {"$ref": "1"}})") +
            R"(, {"$ref": "2"}])")});
    Begin(offered[0]);
    for (int lap = 0; lap < 3; ++lap) {
        // Each lap needs a marked point of its own again. If the restarted task lost its point,
        // this would fail in the second lap.
        ASSERT_TRUE(hub->MarkedTarget()) << lap;
        // The point is brought to the player, not the player to the point, and the frames after it
        // let the contact be noticed. No event is raised by hand here.
        hub->MarkedTarget()->SetPosition(PlayerManager::Instance()->Player->Host().Position());
        RunFrames(2);
    }
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
    // After the last lap no point may be left in the scene, neither from the first start nor from
    // a restart.
    EXPECT_FALSE(Scenes::Find<QwestPoint>());
}

TEST_F(QuestTest, AFailedInputTaskIsDeafAndStartsAfresh) {
    Play({Quest(
        "Drill",
        R"("MMMarkId": 1, "TasksList": [{"$type": "TrainingInputTask", "TestableAxis": [{"AxisName": "Horizontal", "HoldTime": 1, "CanBeNegative": true}]}])")});
    Begin(offered[0]);
    // A reference into the task itself, which outlives the failure because `offered` keeps the
    // quest. Setting TestComplete through it stands in for the player's input.
    TestAxis& axis = dynamic_cast<TrainingInputTask&>(*offered[0]->GetCurrentTask()).TestableAxis[0];
    hub->QwestFailed(offered[0]);
    // Set after the quest has failed, so the frames must not complete it. The flag is still true
    // when the quest begins again, and the unpaid 100 shows that a start clears it.
    axis.TestComplete = true;
    RunFrames(2);
    Begin(offered[0]);
    RunFrames(2);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    axis.TestComplete = true;
    RunFrames();
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
}

TEST_F(QuestTest, ARepeatedComboTaskStartsFromNothing) {
    Play({Quest(
        "Spree",
        R"("MMMarkId": 1, "TasksList": [{"$type": "ComboTask", "WeaponDependent": false, "RequiredComboCount": 3}])")});
    const auto combos = Character::ComboManager::Instance();
    ASSERT_TRUE(combos);
    // Raises the manager's event directly with a chosen multiplier, so no blows have to be struck.
    const auto combo = [&](int multiplier) {
        Character::ComboManager::ComboInfo info;
        info.ComboMultiplier = multiplier;
        combos->OverallComboEvent(info);
    };
    Begin(offered[0]);
    // The task wants 3. Neither 2 nor the jump to 4 completes it, and the 3 comes only after the
    // failure, when the task must have left the event.
    combo(2);
    combo(4);
    hub->QwestFailed(offered[0]);
    combo(3);
    EXPECT_EQ(PlayerInfoManager::Money(), 0) << "a failed task no longer listens";

    Begin(offered[0]);
    // In the second run 1 and 2 pay nothing, so the 4 from the first run is not carried over. The
    // 3 then completes the quest.
    combo(1);
    combo(2);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    combo(3);
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
}

TEST_F(QuestTest, TheWorldMarkLeavesATaskWithoutATargetButStaysOnAChosenStart) {
    // Market goes from a task with a place to a combo task that has none, so the world mark has
    // nothing to point at in between. Its third task is never reached.
    Play({Quest("Market", R"("MMMarkId": 1, "TasksList": [)" +
                              Reach(R"(, "NextTask": {"$id": "1", "$type": "ComboTask", "WeaponDependent": false})") +
                              R"(, {"$ref": "1"}, )" + Reach() + "]"),
          Quest("Later", R"("MMMarkId": 2, "TasksList": [)" + Reach() + "]")});
    const auto marks = UI::UIMarkManager::Instance();
    // Keeps the object that is switched on and off with the mark. Asking it directly separates a
    // hidden mark from one that is merely without a target.
    const Object& view = marks->m_StaticMark->mark->Host();
    Begin(offered[0]);
    ASSERT_TRUE(view.Active());
    EXPECT_EQ(marks->TargetStaticMark(), hub->MarkedTarget());
    Arrive(offered[0]);
    EXPECT_FALSE(view.Active()) << "the reached point went back to its pool";
    hub->QwestFailed(offered[0], true);

    // Only chosen, not started: the mark then shows the place where the quest begins, although no
    // quest is active.
    MissionCenter::Instance()->GetMission("", "", "", offered[1]);
    hub->RefreshQwestArrow();
    EXPECT_TRUE(view.Active()) << "a chosen quest's start";
    Begin(offered[1]);
    Arrive(offered[1]);
    // Only Later was completed. Market failed and pays nothing.
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
    EXPECT_FALSE(view.Active()) << "after the quest's end";
}

TEST_F(QuestTest, ABossTaskCallsTheQuaysBossAndEndsWithHisDeath) {
    // The point and its radius of 30 cover the boss's place at the quay, which is how the task
    // finds the respawner that it has to switch on.
    Play({Quest("Fight", R"("MMMarkId": 1, "TasksList": [{"$type": "BossTask", "PointRadius": 30,
                                "PointPosition": {"x": 224, "y": 0, "z": 244}}])")});
    // The respawner is disabled until a boss task wants it, so the search includes inactive ones.
    const auto respawner = Scenes::Find<Enemy::BossRespawner>(Inactive::Include);
    ASSERT_TRUE(respawner);
    EXPECT_FALSE(respawner->Enabled());
    Begin(offered[0]);
    RunFrames(2);
    ASSERT_TRUE(respawner->HasBoss());
    EXPECT_TRUE(respawner->BossHPBar->Active());
    // The death is credited to the player. Some frames follow, in which the task notices it, pays,
    // and puts the respawner, the boss and his health bar back as they were.
    respawner->Boss()->FindInChildren<HitEntity>()->Die(PlayerManager::Instance()->Player);
    RunFrames(3);
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
    EXPECT_FALSE(respawner->Enabled());
    EXPECT_FALSE(respawner->HasBoss());
    EXPECT_FALSE(respawner->BossHPBar->Active());
}

TEST_F(QuestTest, AMassacreLendsItsWeaponAndEndsWithItsScene) {
    Play({Quest("Brawl", R"("MMMarkId": 1, "TasksList": [{"$type": "MassacreTask", "RequiredVictimsCount": 2}])")});
    // The weapon's id is written through the type's field table, by name, because the id is known
    // only once the catalogue is loaded. The cast demands that the field stays an int.
    const Instance task = Instance::Of(*offered[0]->TasksList[0]);
    *static_cast<int*>(task.type->FindField("WeaponItemID")->In(task.data)) = WeaponId("Minigun");
    const auto weapons = PlayerManager::Instance()->WeaponController;
    Begin(offered[0]);
    EXPECT_EQ(weapons->currentWeapon->WeaponNameInList, WeaponNameList::Minigun);
    // While the massacre runs the weapon set is locked and no other quest can be selected. Both
    // must be undone at its end, whether it succeeds or fails.
    EXPECT_TRUE(weapons->WeaponSet.Locked && !hub->QwestSelectionAvailable());
    // Counts as one victim: the task counts how often the event is raised. The status has nothing
    // between the title and the line break because the task has no text.
    EntityManager::Instance()->PlayerKillEvent(PlayerManager::Instance()->Player);
    EXPECT_EQ(offered[0]->GetQwestStatus(), "Brawl: \nKilled  1/2");

    hub->QwestFailed(offered[0]);
    EXPECT_TRUE(!weapons->WeaponSet.Locked && hub->QwestSelectionAvailable());
    EXPECT_NE(weapons->currentWeapon->WeaponNameInList, WeaponNameList::Minigun);

    // The quest is running when its scene is replaced. The entity manager's event must then have
    // no listener left, or a later kill would call into a task that is gone.
    Begin(offered[0]);
    LoadScene("{}");
    EXPECT_TRUE(EntityManager::Instance()->PlayerKillEvent.Empty());
}

TEST_F(QuestTest, AMassacreEndsWhereThereIsNoTraffic) {
    Play({Quest("Brawl", R"("MMMarkId": 1, "TasksList": [{"$type": "MassacreTask", "RequiredVictimsCount": 2}])")});
    // The massacre normally works with the traffic, and here the manager is gone before it starts.
    // The frames let the destruction take effect first. Both the start and the end must cope with
    // its absence.
    Scenes::Find<Traffic::TrafficManager>()->Host().Destroy();
    RunFrames(2);
    Begin(offered[0]);
    for (int kill = 0; kill < 2; ++kill) EntityManager::Instance()->PlayerKillEvent(PlayerManager::Instance()->Player);
    RunFrames(3);
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
}

TEST_F(QuestTest, CancellingClearsAChoiceButNeverStartsTheOpeningTwice) {
    Play({Quest("Waiting", R"("MMMarkId": 1, "TasksList": [)" + Reach() + "]"),
          Quest("Opening", R"("MMMarkId": 0, "TasksList": [)" + Reach() + "]")});
    const auto centre = MissionCenter::Instance();
    centre->GetMission("", "", "", offered[0]);
    EXPECT_TRUE(Scenes::Find<QwestStart>() && Scenes::FindObject("TaskPanel"));
    centre->CancelMission();
    // After cancelling, the start point and the panel are gone, and the hub refuses the quest
    // because nothing is chosen any more.
    EXPECT_FALSE(Scenes::Find<QwestStart>() || Scenes::FindObject("TaskPanel") || hub->StartQwest(offered[0]));

    Begin(offered[1]);
    centre->CancelMission();
    // Giving up does not end the opening, so it is still active here. A second start has to be
    // refused, or the list below would hold it twice.
    EXPECT_FALSE(Begin(offered[1]));
    EXPECT_THAT(hub->ActiveQwests, ElementsAre(offered[1]));
}

TEST_F(QuestTest, OnlyTheQuestGivenUpFailsAndOnlyItsOwnEndDropsTheChoice) {
    // Four quests run side by side: the opening, two plain ones and a timed one started last.
    // Begin chooses each in turn, so `currentMission` is the last one begun, and each later step
    // checks both the active list and this choice.
    const std::string plain = R"("MMMarkId": 1, "TasksList": [)" + Reach() + "]";
    Play({Quest("Opening", R"("MMMarkId": 0, "TasksList": [)" + Reach() + "]"), Quest("Errand", plain),
          Quest("Chore", plain), Quest("Race", R"("MMMarkId": 1, "TimerValue": 60, "TasksList": [)" + Reach() + "]")});
    const auto opening = offered[0], errand = offered[1], chore = offered[2], race = offered[3];
    const auto centre = MissionCenter::Instance();
    const auto clock = QwestTimerManager::Instance()->TimerText;

    // The guided opening goes on after a give-up, and the player chooses another beside it.
    Begin(opening);
    centre->CancelMission();
    Begin(errand);
    Begin(chore);
    // Another quest's success keeps the choice.
    Arrive(errand);
    EXPECT_EQ(centre->currentMission, chore);
    Begin(race);
    ASSERT_TRUE(clock->Host().Active());

    // Cancelling a row fails that quest alone, and the race and its clock go on.
    hub->QwestFailed(chore);
    EXPECT_THAT(hub->ActiveQwests, ElementsAre(opening, race));
    EXPECT_EQ(centre->currentMission, race);
    EXPECT_TRUE(clock->Host().Active());

    // Giving up fails the chosen quest, though another is marked.
    hub->MarkedQwest = opening;
    centre->CancelMission();
    EXPECT_THAT(hub->ActiveQwests, ElementsAre(opening));
    EXPECT_FALSE(clock->Host().Active() || centre->currentMission);
    EXPECT_EQ(hub->MarkedQwest, opening);
}

TEST_F(QuestTest, AGuidedQuestWaitsForTheTransformationAndNotForACancelledOne) {
    // Both quests carry mark 2. For these StartQwest answers true at once, but the quest joins the
    // active ones only after a delay.
    Play({Quest("Kit", R"("MMMarkId": 2, "TasksList": [)" + Reach() + "]"),
          Quest("Gun", R"("MMMarkId": 2, "TasksList": [)" + Reach() + "]")});
    // A plain hero at the wheel has nothing to transform.
    Character::PlayerInteractionsManager::Instance()->sitInVehicle = true;
    PlayerManager::Instance()->Player->Transformer = nullptr;
    const auto centre = MissionCenter::Instance();

    centre->GetMission("", "", "", offered[1]);
    ASSERT_TRUE(hub->StartQwest(offered[1]));
    // Cancels during the delay. Waiting for as long as the second half needs shows that the
    // pending start was dropped and is not just late.
    centre->CancelMission();
    RunSeconds(2.5f);
    EXPECT_TRUE(hub->ActiveQwests.empty());

    centre->GetMission("", "", "", offered[0]);
    ASSERT_TRUE(hub->StartQwest(offered[0]));
    // Still empty although the start was accepted, so a caller cannot take a true result to mean
    // that the quest is already active.
    EXPECT_TRUE(hub->ActiveQwests.empty());
    RunSeconds(2.5f);
    EXPECT_THAT(hub->ActiveQwests, ElementsAre(offered[0]));
}

TEST_F(QuestTest, DialogsQueueOnceByNameAndATapCompletesBeforeItGoesOn) {
    Play({});
    const auto dialogs = DialogSystem::DialogManager::Instance();
    // The second "a" is dropped because a dialog of that name is already waiting, so only two
    // dialogs play. The text mixes Chinese with a Latin letter, and it must be revealed by whole
    // characters and not by bytes.
    for (const char* name : {"a", "b", "a"})
        dialogs->StartDialog(DialogSystem::Dialog{name, false, {{"--", std::string("任务完成 ") + name}}});
    RunFrames();
    EXPECT_EQ(dialogs->DialogText->Text(), "任务");
    // The first tap completes the line of "a", the second goes on to "b", which starts with its
    // first character, and the third completes that line. The tap after the loop closes the last
    // dialog.
    for (const char* shown : {"任务完成 a", "任", "任务完成 b"}) {
        // The game stands still throughout, yet the text goes on appearing, so the typing cannot
        // depend on scaled time.
        EXPECT_EQ(Time::Scale(), 0);
        dialogs->Continue();
        RunFrames();
        EXPECT_EQ(dialogs->DialogText->Text(), shown);
    }
    dialogs->Continue();
    RunFrames();
    EXPECT_FALSE(dialogs->Playing());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(QuestTest, AchievementsCountAcrossRunsAndPayOnce) {
    // Looks the achievement up on each call and returns a copy, so it also works after Restart,
    // when the scene's objects are new ones.
    const auto progress = [](const char* name) { return Scenes::FindObject(name)->Find<Achievement>()->achiveParams; };
    Play({});
    // 29 falls and one drowning make 30 deaths, which fills the counter without completing it. In
    // the second run the 31st death completes it, and the 32nd must not pay the 3000 again.
    for (int death = 0; death < 29; ++death) hub->Event().PlayerDeadEvent(DethType::Falling);
    hub->Event().PlayerDeadEvent(DethType::Drowing);
    EXPECT_FALSE(progress("Regular").isDone) << "30 / 30 is not yet the end";

    Restart();
    Play({});
    for (int death = 0; death < 2; ++death) hub->Event().PlayerDeadEvent(DethType::Falling);
    EXPECT_TRUE(progress("Regular").isDone);
    EXPECT_EQ(PlayerInfoManager::Money(), 3000);
    // CrashTest counts kinds of death and not deaths: 31 falls and one drowning are 2.
    EXPECT_EQ(progress("CrashTest").achiveCounter, 2) << "each way counts once";
}

// Progress is in the store in the frame that makes it; a record that cannot be read stays until the progress moves.
TEST_F(QuestTest, AchievementProgressIsStoredAsItIsMade) {
    Play({});
    auto regular = Scenes::FindObject("Regular")->Find<Achievement>();
    // Reads the record from the store, not the counter in memory. It captures `regular` by
    // reference, so after the reassignment below it follows the new object.
    const auto stored = [&] {
        return BaseProfile::GetValue<Achievement::SaveLoadAchievmentStruct>(regular->achievementName).achiveCounter;
    };
    for (int death = 0; death < 3; ++death) hub->Event().PlayerDeadEvent(DethType::Falling);
    EXPECT_EQ(stored(), 3);

    // The raw key under which the profile keeps this record. It is put together before Restart,
    // while the achievement of the first run still exists.
    const std::string key = "v1_3_" + regular->achievementName;
    Restart();
    // Has to be written between Restart and Play, because the achievements load their records as
    // the scene comes up.
    Preferences::SetString(key, "garbage");
    Play({});
    regular = Scenes::FindObject("Regular")->Find<Achievement>();
    EXPECT_EQ(regular->achiveParams.achiveCounter, 0);
    // Saving without any progress must leave the unreadable record alone. The next death moves the
    // counter from 0 to 1, and only then is the record replaced.
    hub->SaveAchievements();
    EXPECT_EQ(Preferences::GetString(key), "garbage");
    hub->Event().PlayerDeadEvent(DethType::Falling);
    EXPECT_EQ(stored(), 1);
}

TEST_F(QuestTest, EveryAchievementHasItsTextsInChinese) {
    Play({});
    // The language is set before the panels are opened, so that their labels are filled in
    // Chinese. The panel and its page are both inactive at first and are switched on from the
    // outside in.
    Preferences::SetString("lang", "zh");
    Scenes::FindObject("PausePanel", Inactive::Include)->SetActive(true);
    const auto page = Scenes::FindObject("PausePanel/AchievmentPanel", Inactive::Include);
    page->SetActive(true);
    const auto rows = page->FindChild("Body/List/Viewport/Content")->Children();
    // One row for each achievement of the hub. Without this check, a missing row would also mean
    // that its texts are never looked at.
    ASSERT_EQ(rows.size(), hub->allAchievements.size());
    for (const auto& row : rows) {
        const std::string name = row->FindChild("Name")->Find<Label>()->Text();
        EXPECT_FALSE(name.empty() || row->FindChild("Description")->Find<Label>()->Text().empty()) << name;
    }
}

TEST_F(QuestTest, TheAchievementBannerSpeaksThePlayersLanguage) {
    Play({});
    const struct {
        const char* language;
        const char* collection;
        const char* title;
    } cases[] = {{"zh", "Fuel", "最终成就"}, {"en", "Wheel", "Sneakerhead"}};
    // The language changes while the game runs, and the next banner has to follow it. The banner
    // is hidden before each event, so that one left open by the previous case cannot pass for a
    // new one.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.language);
        Preferences::SetString("lang", each.language);
        hub->achievmentUI->SetActive(false);
        hub->Event().PickUpCollectionEvent(each.collection);
        EXPECT_TRUE(hub->achievmentUI->Active());
        EXPECT_EQ(hub->achievmentUI->FindChild("AchevmentNameText")->Find<Label>()->Text(), each.title);
    }
}

TEST_F(QuestTest, ACollectionAchievementShowsTheFindsOfItsKindThoughTheCollectionsCameFirst) {
    using Game::GlobalComponent::CollectionPickUpsManager;
    using Game::GlobalComponent::CollectionTypes;
    const auto progress = [] { return Scenes::FindObject("Sneakerhead")->Find<Achievement>()->achiveParams; };
    Play({});
    const auto collections = CollectionPickUpsManager::Instance();
    const int wheels = collections->TotalCount(CollectionTypes::Wheel);
    ASSERT_GT(wheels, 0);
    // The target is the number of wheels that the scene holds and not a fixed number, so it has to
    // be right whichever of the two managers came up first.
    EXPECT_EQ(progress().achiveTarget, wheels);
    // The fuel find must not count. Only the wheel adds one, which puts the counter one ahead of
    // what the collection itself reports as taken.
    collections->OnElementTakenEvent(CollectionTypes::Fuel);
    collections->OnElementTakenEvent(CollectionTypes::Wheel);
    EXPECT_EQ(progress().achiveCounter, collections->TakenCount(CollectionTypes::Wheel) + 1);

    // A completed collection is announced by name. Fuel leaves this achievement open, and Wheel
    // completes it and pays 2500, although the counter is not full.
    hub->Event().PickUpCollectionEvent("Fuel");
    EXPECT_FALSE(progress().isDone);
    hub->Event().PickUpCollectionEvent("Wheel");
    EXPECT_TRUE(progress().isDone);
    EXPECT_EQ(PlayerInfoManager::Money(), 2500);
}

TEST_F(QuestTest, ARewardPaysEachPartAndTellsOfItWithTheVipShare) {
    Play({});
    // The lines that the in-game log shows within the next seconds.
    const auto loggedLines = [&](float seconds) {
        std::set<std::string> lines;
        const Ref<Object> panel = InGameLogManager::Instance()->InGameLogPanel;
        for (float time = 0; time <= seconds; time += Time::Step()) {
            if (time > 0) RunFrames();
            for (const auto& label : panel->FindAllInChildren<Label>()) {
                if (label->Host().ActiveInScene() && !label->Text().empty()) lines.insert(label->Text());
            }
        }
        return lines;
    };

    struct Case {
        int vip;
        Reward reward;
        std::set<std::string> lines;
        int money;
        int gems;
    };
    // The VIP share differs by currency. 100 cash brings 10 more, and all 110 are paid; 20 gems
    // bring 0.2, which the log mentions but the whole-numbered wallet does not gain.
    for (const Case& each : {Case{0, {.ExperienceReward = 50, .MoneyReward = 100}, {"100 cash", "+50 EXP"}, 100, 0},
                             Case{1, {.MoneyReward = 20, .RewardInGems = true}, {"+20 + 0.2 Gems"}, 0, 20},
                             Case{1, {.MoneyReward = 100}, {"100 + 10 cash"}, 110, 0}}) {
        SCOPED_TRACE(each.lines.size());
        // Waits until the lines of the previous case have faded, or they would be counted as this
        // reward's.
        ASSERT_TRUE(RunUntil([&] { return loggedLines(0).empty(); }, 10));
        PlayerInfoManager::SetVipLevel(each.vip);
        // The wallet carries over from case to case, so only the difference is compared.
        const int money = PlayerInfoManager::Money(), gems = PlayerInfoManager::Gems();
        each.reward.GiveReward();
        EXPECT_EQ(loggedLines(3), each.lines);
        EXPECT_EQ(PlayerInfoManager::Money() - money, each.money);
        EXPECT_EQ(PlayerInfoManager::Gems() - gems, each.gems);
    }
}

TEST_F(QuestTest, AWeaponThePlayerHasComesAsItsAmmunitionAndARelationRewardChangesTheFaction) {
    Play({});
    const int id = WeaponId("Pistol");
    const auto item = Items::ItemsManager::Instance()->GetItem(id).As<Items::GameItemWeapon>();
    const AmmoTypes ammo = item->Weapon->AmmoType;
    // The test needs a weapon that the player does not own yet, since the first reward must hand
    // over the weapon itself.
    ASSERT_FALSE(Shop::ShopManager::BoughtAlredy(id));
    const Reward reward{.ItemRewardID = id};
    reward.GiveReward();
    EXPECT_TRUE(Shop::ShopManager::BoughtAlredy(id));
    // Counted after the first reward, so rounds that came with the weapon are not mistaken for the
    // second one.
    const int rounds = AmmoManager::Instance()->GetContainer(ammo)->AmmoCount();
    reward.GiveReward();
    EXPECT_GT(AmmoManager::Instance()->GetContainer(ammo)->AmmoCount(), rounds);

    const auto factions = FactionsManager::Instance();
    const float police = factions->GetPlayerRelationsValue(Faction::Police);
    // The amount is added to the present relation, so -2 lowers it by 2. A reward without an item
    // or money is still paid out.
    Reward{.RelationRewards = {{Faction::Police, -2}}}.GiveReward();
    EXPECT_FLOAT_EQ(factions->GetPlayerRelationsValue(Faction::Police), police - 2);
}

TEST_F(QuestTest, TheCompletionPanelOpensForAnyRewardEvenARelationButNotForNone) {
    Play({});
    const auto panel = QwestCompletePanel::Instance();
    struct Case {
        Reward reward;
        bool shown;
        const char* text;
    };
    // A reward of relations alone opens the panel with an empty text, while an entirely empty
    // reward keeps it closed. The last case runs at the normal rate, so 1000 and 5 are shown
    // unchanged.
    for (const Case& each : {Case{{.RelationRewards = {{Faction::Police, 1}}}, true, ""}, Case{{}, false, ""},
                             Case{{.ExperienceReward = 5, .MoneyReward = 1000}, true, "Money +1000 XP +5"}}) {
        SCOPED_TRACE(each.text);
        panel->ShowCompletedQwestInfo("Done", each.reward);
        EXPECT_EQ(panel->MissionCompletePanel->Active(), each.shown);
        if (each.shown) EXPECT_EQ(panel->RewardText->Text(), each.text);
        // The panel closes by itself within this time. The next case depends on that, because it
        // checks whether the panel opens.
        RunSeconds(2.5f);
        EXPECT_FALSE(panel->MissionCompletePanel->Active());
    }
}

TEST_F(QuestTest, AMissionRowTellsTheLongerOfTheFirstTwoLinesWithoutDashesAndWhatItPays) {
    // Only the first two lines are considered, so the third is left out although it is the
    // longest. Of the other two "- Bring - the van" is longer, and each dash goes together with
    // its space, which leaves "Bring the van".
    const std::string dialog =
        R"("{\"DialogName\":\"d\",\"Replics\":[{\"Replica\":\"- Hi\"},{\"Replica\":\"- Bring - the van\"},{\"Replica\":\"The longest line of all\"}]}")";
    Play({R"({"Name": "Van", "QwestTitle": "The van", "MMMarkId": 1, "StartDialog": )" + dialog +
          R"(, "Rewards": {"MoneyReward": 300, "ExperienceReward": 40}, "TasksList": [)" + Reach() + "]}"});
    const auto centre = MissionCenter::Instance();
    centre->RefreshMission();
    const auto rows = centre->missionContent->FindAllInChildren<MissionItem>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->mission_Name->Text(), "The van");
    EXPECT_EQ(rows[0]->mission_Desc->Text(), "Bring the van");
    EXPECT_EQ(rows[0]->mission_Money->Text(), "Money +300");
    EXPECT_EQ(rows[0]->mission_Exp->Text(), "XP +40");
}

TEST_F(QuestTest, AMissionRowOfAQuestWithFewerThanTwoLinesTellsWhatThereIs) {
    const std::string one = R"("{\"DialogName\":\"d\",\"Replics\":[{\"Replica\":\"- Bring the van\"}]}")";
    // One has a single line and Mute has no start dialog at all. Neither has a second line to
    // compare with, and the row must be filled all the same, with an empty text for Mute.
    Play({R"({"Name": "One", "QwestTitle": "One", "MMMarkId": 1, "StartDialog": )" + one + R"(, "TasksList": [)" +
              Reach() + "]}",
          R"({"Name": "Mute", "QwestTitle": "Mute", "MMMarkId": 1, "TasksList": [)" + Reach() + "]}"});
    ASSERT_THAT(OfferedNames(), ElementsAre("One", "Mute"));
    const auto centre = MissionCenter::Instance();
    centre->RefreshMission();
    const auto rows = centre->missionContent->FindAllInChildren<MissionItem>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->mission_Desc->Text(), "Bring the van");
    EXPECT_EQ(rows[1]->mission_Desc->Text(), "");
    // A row without a description can still be chosen: the click on its button makes its quest the
    // current one.
    rows[1]->Clicked(rows[1]->Host().FindChild("GetButton"));
    EXPECT_EQ(centre->currentMission, offered[1]);
}

TEST_F(QuestTest, TheNextTaskCheatGoesPastATaskThatStepsStraightBackAndNoFurther) {
    // Reach, take a car, drive with it, reach again: on foot, the drive steps back to the car at once.
    const std::string reach = Reach(R"(, "$id": "4")");
    const std::string drive =
        R"({"$id": "3", "$type": "DriveToPointTask", "PrevTask": {"$ref": "2"}, "PointRadius": 5, "NextTask": )" +
        reach + "}";
    const std::string steal = R"({"$id": "2", "$type": "StealAVehicleTask", "NextTask": )" + drive + "}";
    // The tasks are nested through NextTask, and the list repeats the inner three by reference, so
    // the indices are reach 0, steal 1, drive 2 and reach 3.
    Play({Quest("Errand", R"("MMMarkId": 1, "TasksList": [)" + Reach(R"(, "NextTask": )" + steal) +
                              R"(, {"$ref": "2"}, {"$ref": "3"}, {"$ref": "4"}])")});
    const auto cheats = Build(R"({"CheatManager": {}})")->Find<Devtools::CheatManager>();
    RunFrames(2);
    const Ref<Qwest> errand = offered.at(0);
    ASSERT_TRUE(Begin(errand));
    const auto& tasks = errand->TasksList;
    const auto current = [&] { return errand->GetCurrentTask().Get(); };
    cheats->CompleteTask();
    EXPECT_EQ(current(), tasks[1].get()) << "a task that holds is where the cheat stops";
    // Completing the theft leads to the drive, which sends the hero on foot straight back to the
    // theft. Stopping there would leave the cheat on the same task for ever, so it moves on to
    // task 3.
    cheats->CompleteTask();
    EXPECT_EQ(current(), tasks[3].get()) << "past the drive, which the hero on foot cannot begin";
    cheats->CompleteTask();
    // The quest has ended, so it has no current task, and it pays its 100 once.
    EXPECT_FALSE(current());
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
}

TEST_F(QuestTest, EachTaskTellsItsProgressAfterTheQuestsTitle) {
    Play({Quest("Walk", R"("MMMarkId": 1, "TasksList": [)" + Reach(R"(, "TaskText": "Go north")") + "]"),
          Quest("Hunt", R"("MMMarkId": 2, "TasksList": [{"$type": "CollectItemsTask", "TaskText": "Find phones",
                           "InitialCountToCollect": 3, "PickupType": "Drug"}])"),
          Quest("Spree", R"("MMMarkId": 3, "TasksList": [{"$type": "ComboTask", "TaskText": "Chain",
                            "WeaponDependent": false, "RequiredWeapon": "Pistol", "RequiredComboCount": 5}])")});
    ASSERT_EQ(offered.size(), 3u);
    ASSERT_TRUE(Begin(offered[0]));
    // The status is the title, a colon and the task's text. Tasks that count add their progress on
    // a line of its own.
    EXPECT_EQ(offered[0]->GetQwestStatus(), "Walk: Go north");
    hub->QwestFailed(offered[0]);

    ASSERT_TRUE(Begin(offered[1]));
    BaseTask* hunt = offered[1]->GetCurrentTask().Get();
    // The phone is of the wrong kind and must not count, although it names the right task. Only
    // the second pickup moves the counter to 1 of 3.
    hub->Event().PickedQwestItemEvent(kZero, QwestPickupType::Phone, hunt);
    hub->Event().PickedQwestItemEvent(kZero, QwestPickupType::Drug, hunt);
    EXPECT_EQ(offered[1]->GetQwestStatus(), "Hunt: Find phones\nItem collected 1/3");
    hub->QwestFailed(offered[1]);

    ASSERT_TRUE(Begin(offered[2]));
    Character::ComboManager::ComboInfo info;
    // The best multiplier is kept, so the 3 after the 4 does not lower the shown X4. None of them
    // reaches the required 5.
    for (const int multiplier : {2, 4, 3}) {
        info.ComboMultiplier = multiplier;
        Character::ComboManager::Instance()->OverallComboEvent(info);
    }
    EXPECT_EQ(offered[2]->GetQwestStatus(), "Spree: Chain\nMax combo achieved with Pistol: X4/5");
}

class AchievementTest : public QuestTest {
protected:
    // Loads the scene before each test's body runs. No quests are needed, because these tests
    // raise the hub's events themselves.
    AchievementTest() { Play({}); }

    static Achievement& Named(const char* name) { return *Scenes::FindObject(name)->Find<Achievement>(); }
    // The vehicle comes from the pool and is placed 300 away from the origin. The function may
    // share its name with the namespace, since a name before `::` is never looked up as a
    // function.
    static Ref<Vehicle::DrivableVehicle> Vehicle(const std::string& path) {
        return GlobalComponent::PoolManager::Instance()->GetFromPool<Vehicle::DrivableVehicle>(
            Assets::Template(path), {0, 0, 300}, kNoRotation);
    }
};

TEST_F(AchievementTest, OnlyThePlayersKillsOfPeopleCountAndTheHundredthCompletes) {
    Achievement& sweeper = Named("Sweeper");
    const Ref<HitEntity> hero = PlayerManager::Instance()->Player;
    const auto person = Build(R"({"HitEntity": {}})")->Find<HitEntity>();
    const Ref<HitEntity> car = Vehicle("vehicles/cars/meridian")->GetVehicleStatus();
    const auto kill = [&](Ref<HitEntity> victim, Ref<HitEntity> killer) {
        hub->Event().NpcKilledEvent(kZero, Faction::Civilian, victim, killer);
    };
    // None of these three counts: a car is not a person, the second killer is not the player, and
    // the third kill has no killer.
    kill(car, hero);
    kill(person, person);
    kill(person, nullptr);
    EXPECT_EQ(sweeper.achiveParams.achiveCounter, 0);
    // Unlike the deaths above, which complete on the one after the target, this achievement is
    // done at exactly the hundredth kill.
    for (int killed = 0; killed < 99; ++killed) kill(person, hero);
    EXPECT_FALSE(sweeper.achiveParams.isDone);
    kill(person, hero);
    EXPECT_TRUE(sweeper.achiveParams.isDone);
    EXPECT_EQ(PlayerInfoManager::Money(), 5000);
}

TEST_F(AchievementTest, TenMinutesInATaxiAddUpAcrossRidesAndOtherCarsAndDeathsStopTheClock) {
    Achievement& driver = Named("TaxiDriver");
    // Stores 597 of 600 seconds to save a ten minute ride. The scene has already loaded the
    // achievement, so it must be told to read its record again.
    BaseProfile::StoreValue(Achievement::SaveLoadAchievmentStruct{.achiveCounter = 597, .achiveTarget = 600},
                            "TaxiDriver");
    driver.LoadAchiev();
    const auto taxi = Vehicle("vehicles/cars/taxi");
    const auto other = Vehicle("vehicles/cars/meridian");

    hub->Event().GetIntoVehicleEvent(taxi);
    RunSeconds(1);
    hub->Event().GetOutVehicleEvent(taxi);
    // Changing to another car stops the clock, as does the death further down. The seconds spent
    // there are 3 each, enough to complete the achievement if they were counted.
    hub->Event().GetIntoVehicleEvent(other);
    RunSeconds(3);
    hub->Event().GetIntoVehicleEvent(taxi);
    RunSeconds(1);
    hub->Event().PlayerDeadEvent(DethType::Falling);
    RunSeconds(3);
    EXPECT_FALSE(driver.achiveParams.isDone);
    // The counter is read after saving and stands at 597 + 1 + 1 = 599. One more second in the
    // taxi then completes the 600.
    driver.SaveAchiev();
    EXPECT_EQ(driver.achiveParams.achiveCounter, 599);

    hub->Event().GetIntoVehicleEvent(taxi);
    RunSeconds(1.1f);
    EXPECT_TRUE(driver.achiveParams.isDone);
}

TEST_F(AchievementTest, EachCarToStealCountsOnceAndADrownedTankButNoOtherCarCompletes) {
    Achievement& thief = Named("CarThief");
    // The second number is the total after getting in. The meridian is not on the list and adds
    // nothing, and the second ridgeback is a repeat, so only the taxi brings the count to 2. The
    // parcel is the third and last.
    for (const auto& [path, counted] : std::vector<std::pair<const char*, int>>{{"vehicles/cars/ridgeback", 1},
                                                                                {"vehicles/cars/meridian", 1},
                                                                                {"vehicles/cars/ridgeback", 1},
                                                                                {"vehicles/cars/taxi", 2}}) {
        hub->Event().GetIntoVehicleEvent(Vehicle(path));
        EXPECT_EQ(thief.achiveParams.achiveCounter, counted) << path;
    }
    EXPECT_FALSE(thief.achiveParams.isDone);
    hub->Event().GetIntoVehicleEvent(Vehicle("vehicles/cars/parcel"));
    EXPECT_TRUE(thief.achiveParams.isDone);

    Achievement& submarine = Named("Submarine");
    // The event is the same for any vehicle that goes under, so the achievement itself must tell a
    // tank from a car.
    hub->Event().VehicleDrawingEvent(Vehicle("vehicles/cars/meridian"));
    EXPECT_FALSE(submarine.achiveParams.isDone);
    hub->Event().VehicleDrawingEvent(Vehicle("vehicles/tanks/bulwark"));
    EXPECT_TRUE(submarine.achiveParams.isDone);
}

TEST_F(AchievementTest, EachDeathIsReportedByItsKindOnceTheHeroIsBack) {
    auto& deaths = *Character::PlayerDieManager::Instance();
    // Shortens the way from death to return: no fade to black and no message to show.
    deaths.BlackScreenLevel = 0;
    deaths.DeadMessage.clear();
    // No rewarded revive is offered.
    Constant::Instance()->bReward = false;
    struct Case {
        DamageType damage;
        const char* kind;
    };
    // The crash test hears every kind until it has the four it wants.
    for (const Case& each : {Case{DamageType::Instant, "None"}, Case{DamageType::Water, "Drowing"},
                             Case{DamageType::Explosion, "Explosion"}, Case{DamageType::Collision, "Falling"},
                             Case{DamageType::Bullet, "Shooting"}}) {
        SCOPED_TRACE(each.kind);
        PlayerInfoManager::SetMoney(5000);
        const auto reported = [&] { return Logged(fmt::format("deth = {}", each.kind)); };
        PlayerManager::Instance()->Player->OnHit(each.damage, {}, 10000, kZero, kZero);
        // The death is not reported at the moment of the hit but only after the hero is back,
        // which may take some seconds. The log is searched as a whole, so each kind may occur only
        // once among the cases.
        EXPECT_FALSE(reported());
        EXPECT_TRUE(RunUntil(reported, 15));
    }
}

TEST_F(AchievementTest, ADeathAtTheWheelIsACarAccidentWhateverKilled) {
    auto& deaths = *Character::PlayerDieManager::Instance();
    deaths.BlackScreenLevel = 0;
    deaths.DeadMessage.clear();
    Constant::Instance()->bReward = false;
    const auto riding = Character::PlayerInteractionsManager::Instance();
    const auto car = Vehicle("vehicles/cars/meridian");
    // The car is set 3 beside the player, and the frames let it settle there before he gets in.
    car->Host().SetPosition(PlayerManager::Instance()->Player->Host().Position() + Vec3(3, 0, 0));
    RunFrames(2);
    riding->InstantEnterVehicle(car, false);
    // Getting in takes a moment even without the animation. He counts as riding once he could get
    // out again, and the hit must not come earlier.
    ASSERT_TRUE(RunUntil([&] { return riding->IsPossibleGetOut(); }, 3));
    PlayerManager::Instance()->Player->OnHit(DamageType::Bullet, {}, 10000, kZero, kZero);
    EXPECT_TRUE(RunUntil([&] { return Logged("deth = CarAccident"); }, 15));
    // The bullet alone would be reported as Shooting, as in the test above. At the wheel the
    // accident takes its place and is not reported in addition.
    EXPECT_FALSE(Logged("deth = Shooting"));
}

}  // namespace
