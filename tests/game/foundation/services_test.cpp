/*
 * Checks small services of the game one by one: the interval timer, the callback queue,
 * singletons, event assets, the text table, the heap, cool-downs and a segment clipped by a
 * rectangle. The tests share little beyond the fixture; where time matters, they set the scale or
 * the wall clock themselves, so the results do not depend on the real speed or date.
 */
#include "engine/os/preferences.hpp"
#include "game/foundation/events/game_event.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/services/main_thread_executer.hpp"
#include "game/foundation/services/singleton.hpp"
#include "game/foundation/services/slow_update_proc.hpp"
#include "game/foundation/utilities/binary_min_heap.hpp"
#include "game/foundation/utilities/game_utils.hpp"
#include "game/foundation/utilities/time_manager.hpp"
#include "tests/engine/scene/probe.hpp"

using namespace engine;
using Game::GlobalComponent::MainThreadExecuter;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pair;

namespace {

using FoundationTest = ProbeTest;

TEST_F(FoundationTest, AnIntervalTimerFiresAtOnceAndKeepsItsOvershoot) {
    // Makes one step last 0.375 s of game time, a value that binary floating point holds exactly.
    Time::SetScale(0.375f / Time::Step());
    RunFrames();
    int step = 0;
    std::vector<std::pair<int, float>> calls;
    SlowUpdateProc timer([&] { calls.emplace_back(step, timer.DeltaTime()); }, 1);
    while (++step <= 8) timer.ProceedOnFixedUpdate();
    // The first call comes at once with the full interval. Three steps then make 1.125, and the
    // 0.125 left over counts towards the next call: 0.125 + 1.125 = 1.25 at step 7.
    EXPECT_THAT(calls, ElementsAre(Pair(1, 1), Pair(4, FloatEq(1.125f)), Pair(7, FloatEq(1.25f))));
}

TEST_F(FoundationTest, TheQueueRunsFiveCallbacksAFrameAcrossScenes) {
    constexpr const char* kScene = R"({"Queue": {"MainThreadExecuter": {}}})";
    LoadScene(kScene);
    // Loading the scene twice would give two queues; the one from the first load must survive
    // alone, as the last check counts.
    LoadScene(kScene);
    std::string order;
    // The mark is captured by value because the callback runs in a later frame, when the loop
    // variable is gone.
    for (const char mark : std::string("abcdefg"))
        MainThreadExecuter::Instance()->Run([&order, mark] { order += mark; });
    RunFrames();
    EXPECT_EQ(order, "abcde");
    RunFrames();
    EXPECT_EQ(order, "abcdefg");
    EXPECT_EQ(Scenes::FindAll<MainThreadExecuter>().size(), 1);
}

class Lighthouse final : public Singleton<Lighthouse> {};

TEST_F(FoundationTest, ASingletonIsMadeOnFirstUseAndNotAgainAfterItsEnd) {
    const auto first = Lighthouse::Instance();
    EXPECT_EQ(first->Host().Name(), "(singleton) Lighthouse");
    // A second component does not take over: after the scene change the first one is still the
    // instance.
    Object::Create("Second")->Add<Lighthouse>();
    LoadScene("{}");
    EXPECT_EQ(Lighthouse::Instance(), first);
    first->Host().DestroyNow();
    EXPECT_FALSE(Lighthouse::InstanceExists());
}

TEST_F(FoundationTest, AnEventAssetReachesEnabledListenersNewestFirst) {
    Pack::Provide("bell.json", R"({"$type": "Game.Events.GameEvent"})");
    Pack::Provide(
        "ear.json",
        R"({"Probe": {}, "GameEventListener": {"Event": "bell", "Response": {"call": "Note", "with": "Heard"}}})");
    LoadScene(
        R"({"A": {"extends": "ear"}, "B": {"extends": "ear", "GameEventListener": {"enabled": false}}, "C": {"extends": "ear"}})");
    // Empties the record of what the probes noted while loading, so that only the calls of the
    // event are compared.
    Probe::Take();
    Assets::Load<Game::Events::GameEvent>("bell")->Raise();
    EXPECT_EQ(Probe::Take(), "C.Heard A.Heard");
}

TEST_F(FoundationTest, TheTextTableIsReadStrictlyAndKeepsAStoredLanguage) {
    // A trailing line break leaves an empty last row, a row without its third field is too short,
    // and a key may not appear twice.
    for (const char* malformed : {"a=甲=A\n", "a=甲", "a=甲=A\na=乙=B"}) {
        Restart();
        Pack::Provide("My/lang.txt", malformed);
        EXPECT_THROW(LocalizationManager::GetInstance(), Error) << malformed;
    }
    Restart();
    // A row is key, Chinese, English; a fourth field is passed over. With the stored language fr
    // the English text is given.
    Pack::Provide("My/lang.txt", "start=开始=Start=ignored");
    Preferences::SetString("lang", "fr");
    LocalizationManager& texts = LocalizationManager::GetInstance();
    EXPECT_EQ(texts.GetValue("start"), "Start");
    texts.setLang("zh");
    EXPECT_EQ(texts.GetValue("start"), "开始");
    EXPECT_EQ(StoredLanguage(), "zh");
    // An unknown key gives an empty result and does not throw.
    EXPECT_FALSE(texts.GetValue("stop"));
}

TEST_F(FoundationTest, TheHeapGivesItsLowestItemFirst) {
    BinaryMinHeap<int> heap;
    heap.BuildHeap({9, 4, 7, 2});
    for (const int item : {5, 3, 8, 1}) heap.AddItem(item);
    std::vector<int> order;
    while (!heap.IsEmpty()) order.push_back(heap.ExtractRootItem());
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5, 7, 8, 9));
    EXPECT_THROW(heap.GetRootItem(), Error);

    BinaryMinHeap<int> growing;
    for (int item = 0; item < 15; ++item) growing.AddItem(item);
    // The slots grow by a whole tree level: 15 = 2^4 - 1 are full, so the sixteenth item brings
    // them to 31 = 2^5 - 1.
    EXPECT_EQ(growing.Slots(), 15U);
    growing.AddItem(15);
    EXPECT_EQ(growing.Slots(), 31U);
}

TEST_F(FoundationTest, CoolDownsFollowTheWallClockAndSurviveDamagedMoments) {
    constexpr double kNoon = 1'748'865'600;
    Time::SetUnixNow(kNoon);
    const std::int64_t start = TimeManager::Now();
    Time::SetUnixNow(kNoon + 59.5);
    // Half a second is left, which RemainingCooldawn already gives as 0, so a remainder of 0 does
    // not mean that the cool-down is over.
    EXPECT_TRUE(TimeManager::OnCoolDown(start, 60));
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, 60), 0);
    Time::SetUnixNow(kNoon + 86'400);
    EXPECT_FALSE(TimeManager::OnCoolDown(start, 60));
    EXPECT_TRUE(TimeManager::AnotherDay(start));
    EXPECT_FALSE(TimeManager::AnotherDay(TimeManager::Now()));
    // Subtracting the lowest 64-bit value from now would overflow; such a moment must not leave
    // the player waiting.
    EXPECT_FALSE(TimeManager::OnCoolDown(std::numeric_limits<std::int64_t>::min(), 60));
}

TEST_F(FoundationTest, ASegmentLeavesARectangleThroughTheEdgeItPointsAt) {
    const Rect screen{0, 0, 100, 50};
    // The segment rises 20 over 200, so it has risen 5 after the 50 to the right edge: (100, 30).
    EXPECT_EQ(FastMath::LineIntersectionRect({50, 25}, {250, 45}, screen), Vec2(100, 30));
    EXPECT_EQ(FastMath::LineIntersectionRect({50, 25}, {50, -75}, screen), Vec2(50, 0));
    // The segment ends inside and crosses no edge, which is given as the zero vector.
    EXPECT_EQ(FastMath::LineIntersectionRect({50, 25}, {60, 30}, screen), Vec2());
}

}  // namespace
