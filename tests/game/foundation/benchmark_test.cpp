/*
 * Tests how the benchmark turns a score into a quality level, or opens its result panel when the
 * device does too poorly. Scores are either handed straight to Conclude or earned by running
 * frames of a chosen length. The last test runs a single performance test on its own, outside the
 * benchmark's scene.
 */
#include "game/foundation/benchmark/performance_detecting.hpp"
#include "game/foundation/benchmark/performance_test.hpp"
#include "game/foundation/quality/quality_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::GlobalComponent;
using Quality::QualityLvls;
using Quality::QualityManager;

namespace {

class BenchmarkTest : public RunTest {
protected:
    Ref<PerformanceDetecting> Open() {
        run->LoadFirstScene("PerformanceDetecting");
        return Scenes::Find<PerformanceDetecting>();
    }
};

TEST_F(BenchmarkTest, TheScorePicksTheLevel) {
    const auto benchmark = Open();
    // These scores go first because the later ones set Detected(). A score of 20 is still too low,
    // and NaN, for which every ordered comparison is false, must end up as a failure too.
    for (const float hopeless : {20.0f, std::numeric_limits<float>::quiet_NaN()}) {
        benchmark->Conclude(hopeless);
        EXPECT_TRUE(benchmark->ResultPanel->Active() && !PerformanceDetecting::Detected());
    }
    // Scores at the edges: 95 is still High while 96 is Ultra, and 21 is the counterpart of the
    // hopeless 20 above.
    const std::pair<float, QualityLvls> cases[] = {
        {96, QualityLvls::Ultra}, {95, QualityLvls::High}, {51, QualityLvls::Mid}, {21, QualityLvls::Low}};
    for (const auto& [score, level] : cases) {
        benchmark->Conclude(score);
        EXPECT_EQ(QualityManager::QualityLvl(), level) << score;
        EXPECT_TRUE(PerformanceDetecting::Detected() && !benchmark->ResultPanel->Active());
    }
}

TEST_F(BenchmarkTest, FramesAreCountedInRealTimeAndAPoorGroupEndsTheTesting) {
    const auto benchmark = Open();
    // Taken before the swap, so it still points to the first test of the group that now comes
    // second. That test must not have ended when the poor group stops the testing.
    const auto processor = benchmark->TestGroups[0].PerformanceTests[0];
    std::swap(benchmark->TestGroups[0], benchmark->TestGroups[1]);
    // Ten frames of 0.2 s make 5 frames a second, which scores 5 * 100 / 58, about 8.6.
    for (int frame = 0; frame < 10; ++frame) run->Frame(0.2f);
    EXPECT_NEAR(benchmark->CalcResult(), 5 * 100 / 58.0f, 1);
    EXPECT_TRUE(benchmark->ResultPanel->Active() && !processor->IsEnd);
}

TEST_F(BenchmarkTest, TooLittleMemoryAsksAtOnceAndTheBonusGameMeasuresAgainNextTime) {
    const auto benchmark = Open();
    // No device can reach this, so the panel opens without any measuring.
    benchmark->MinRam = std::numeric_limits<int>::max();
    RunFrames();
    EXPECT_TRUE(benchmark->ResultPanel->Active());
    benchmark->PlayBonusGame();
    EXPECT_FALSE(benchmark->ResultPanel->Active());
    EXPECT_FALSE(PerformanceDetecting::Detected());
}

TEST_F(BenchmarkTest, TheCrowdKeepsItsLatestCopiesAndEachCopyThatCannotBeMadeCostsTenPoints) {
    const struct {
        const char* objects;
        // Ten copies that can be made cost nothing; ten entries of null cost 10 * 10 = 100 points.
        float result;
    } cases[] = {{R"(["Thing"])", 0}, {"[null]", -100}};
    for (const auto& [objects, result] : cases) {
        const auto crowd =
            Build(fmt::format(R"({{"children": {{"Thing": {{}}}}, "InstantiateTest": {{"DetectingTime": 0.5,
            "InstantiateObjectsCount": 10, "MaxObjectOnScene": 3, "InstantiateObjects": {}, "InstantiatePoints": ["."]}}}})",
                              objects))
                ->Find<InstantiateTest>();
        std::optional<float> ended;
        crowd->EndTestingEvent.Add(crowd, "end", [&](float score, Ref<PerformanceTest>) { ended = score; });
        crowd->Init();
        RunSeconds(0.3f);
        ASSERT_TRUE(ended) << objects;
        EXPECT_EQ(*ended, result) << objects;
        if (result < 0) continue;
        // The copies are named by their number, 0 to 9. With room for three, 7, 8 and 9 remain.
        for (const char* name : {"7", "8", "9"}) EXPECT_TRUE(Scenes::FindObject(name)) << name;
        EXPECT_FALSE(Scenes::FindObject("6")) << "the oldest go";
    }
}

}  // namespace
