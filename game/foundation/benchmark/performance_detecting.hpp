#pragma once

#include "game/foundation/benchmark/performance_test.hpp"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace Game::GlobalComponent {

class LoadSceneController;

/// Measures the device on the first start, stores a quality level to match and goes on to the menu.
class PerformanceDetecting final : public engine::Component {
public:
    /// Tests that run at the same time.
    struct TestGroup {
        static void Describe(engine::Type<TestGroup>& type);

        std::string Name;
        std::vector<engine::Ref<PerformanceTest>> PerformanceTests;
    };

    static void Describe(engine::Type<PerformanceDetecting>& type);
    /// The profile's flag that the benchmark need not run again.
    static bool Detected();
    static void MarkDetected();

    /// The mean of the scores so far; not a number while there is none.
    float CalcResult() const;
    void Conclude(float score);
    bool MinimumRequirements() const;
    void PlayAnyway();
    /// Leaves the flag unset, so the benchmark runs again next time.
    void PlayBonusGame();

    float ResultToUltraQuality = 95;
    float ResultToHighQuality = 70;
    /// Testing also stops as soon as the mean falls below this.
    float ResultToMidQuality = 50;
    float ResultToLowQuality = 20;
    /// Megabytes.
    int MinRam = 600;
    /// The renderer's preset while the tests run; 0 leaves it.
    int RenderPreset = 0;
    std::vector<TestGroup> TestGroups;
    engine::Ref<engine::Object> ResultPanel;
    engine::Ref<LoadSceneController> MainMenuLoader;
    engine::Ref<LoadSceneController> BonusGameLoader;
    engine::Ref<engine::Slider> ProgressBar;
    engine::Ref<engine::Label> ProgressText;
    /// Shows the memory size.
    engine::Ref<engine::Label> Test;
    bool IsDebug = false;
    /// Shows the figures so far while `IsDebug` is on.
    engine::Ref<engine::Label> DebugText;

private:
    void OnStart() override { Init(); }
    void OnStep() override;

    void Init();
    void StartTestGrop();
    void EndTest(float score, engine::Ref<PerformanceTest> test);
    void ShowProgress();
    bool TooSlowToGoOn() const { return CalcResult() < ResultToMidQuality; }

    float detectingTime = 0;
    int index = 0;
    engine::OrderedMap<engine::Ref<PerformanceTest>, float> testResults;
    bool testEnd = false;
    bool startTesting = false;
};

/// In the menu: settles on the lowest level when the benchmark never ran.
class PerformanceDetectingManager final : public engine::Component {
    void OnStart() override;
};

}  // namespace Game::GlobalComponent
