/*
 * Measures the device once and picks a quality level from the average score. Init starts the first
 * group of tests; their end events reach EndTest, which moves to the next group until none is left
 * or the device proves too slow. Conclude then sets the level and either goes on to the menu or
 * opens the result panel. A mark in the profile makes later runs skip the measuring.
 */
#include "game/foundation/benchmark/performance_detecting.hpp"

#include "engine/os/device.hpp"
#include "engine/render/quality.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/quality/quality_manager.hpp"
#include "game/foundation/scenes/load_scene_controller.hpp"

using namespace engine;

namespace Game::GlobalComponent {

using Quality::QualityLvls;
using Quality::QualityManager;

DESCRIBE(PerformanceDetecting::TestGroup) { FIELDS(Name, PerformanceTests); }

DESCRIBE(PerformanceDetecting) {
    FIELDS(ResultToUltraQuality, ResultToHighQuality, ResultToMidQuality, ResultToLowQuality, MinRam, RenderPreset,
           TestGroups, ResultPanel, MainMenuLoader, BonusGameLoader, ProgressBar, ProgressText, Test, IsDebug,
           DebugText);
    METHODS(CalcResult, Conclude, PlayAnyway, PlayBonusGame);
}

bool PerformanceDetecting::Detected() {
    // The enumerator's name is the profile key, so renaming it would lose the stored mark. With
    // nothing stored the answer is false.
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::PerformanceDetected), false);
}
void PerformanceDetecting::MarkDetected() {
    BaseProfile::StoreValue(true, EnumName(SystemSettingsList::PerformanceDetected));
}

// True means too little memory: with MinRam at 1000, a device with 900 gives true and one with
// 1000 false. Init then concludes with a score of 0 and runs no test.
bool PerformanceDetecting::MinimumRequirements() const { return Device::MemoryMegabytes() < MinRam; }

void PerformanceDetecting::Init() {
    // Measuring again would overwrite the level that the player has chosen since.
    if (Detected()) return Scenes::Load(EnumName(Constants::Scenes::Menu));
    startTesting = true;
    Test->SetText(std::to_string(Device::MemoryMegabytes()));
    if (MinimumRequirements()) return Conclude(0);

    if (RenderPreset != 0) RenderQuality::UsePreset(RenderPreset);
    for (const TestGroup& group : TestGroups) {
        float longest = 0;
        // Tests of a group run side by side, so the group counts for its longest: groups of 2 and
        // 5 seconds and of 3 seconds make 5 + 3 = 8.
        for (const auto& test : group.PerformanceTests) longest = std::max(longest, test->DetectingTime);
        detectingTime += longest;
    }
    ProgressBar->SetMax(detectingTime);
    StartTestGrop();
}

float PerformanceDetecting::CalcResult() const {
    float sum = 0;
    for (const auto& [test, score] : testResults) sum += score;
    // Without results there is no average. Not-a-number fails every comparison in Conclude, which
    // gives the Low level and the result panel.
    return testResults.empty() ? std::numeric_limits<float>::quiet_NaN() : sum / static_cast<float>(testResults.size());
}

void PerformanceDetecting::StartTestGrop() {
    if (index >= Count(TestGroups) || TooSlowToGoOn()) return Conclude(CalcResult());
    for (const auto& test : TestGroups[index].PerformanceTests) {
        test->Init();
        test->EndTestingEvent.Add(this, &PerformanceDetecting::EndTest);
    }
}

void PerformanceDetecting::EndTest(float score, Ref<PerformanceTest> test) {
    // Tests still running after the conclusion may report late; their scores must not start
    // another group.
    if (testEnd) return;
    if (!test->IsNotReturnResults) testResults[test] = score;
    const auto& group = TestGroups.at(index).PerformanceTests;
    // A test has to set IsEnd before it raises its event, or the last one would leave the group
    // waiting. Tests that return no result are waited for too.
    const bool groupEnded = std::all_of(group.begin(), group.end(), [](const auto& other) { return other->IsEnd; });
    if (!groupEnded && !TooSlowToGoOn()) return;
    ++index;
    StartTestGrop();
}

void PerformanceDetecting::Conclude(float score) {
    testEnd = true;
    detectingTime = 0;
    // Checked from the highest limit down, each strictly: with limits of 50, 40 and 30, a score of
    // 40 gives Mid.
    const QualityLvls level = score > ResultToUltraQuality  ? QualityLvls::Ultra
                              : score > ResultToHighQuality ? QualityLvls::High
                              : score > ResultToMidQuality  ? QualityLvls::Mid
                                                            : QualityLvls::Low;
    QualityManager::ChangeQuality(level, false);
    // Replaces the preset used for measuring, and so must follow the change of level.
    if (RenderPreset != 0) RenderQuality::UsePreset(QualityManager::QualityLevel());
    // A Low level can still pass: only a score not above ResultToLowQuality opens the panel.
    score > ResultToLowQuality ? PlayAnyway() : ResultPanel->SetActive(true);
}

void PerformanceDetecting::PlayAnyway() {
    ResultPanel->SetActive(false);
    MarkDetected();
    MainMenuLoader->Load();
}

// Sets no mark, so unless it is set elsewhere, the next Init measures again.
void PerformanceDetecting::PlayBonusGame() {
    ResultPanel->SetActive(false);
    BonusGameLoader->Load();
}

void PerformanceDetecting::OnStep() {
    if (startTesting) ShowProgress();
    if (IsDebug && DebugText) {
        DebugText->SetText(
            fmt::format("Result: {}\nTest ended: {}\nRAM: {}", ToText(CalcResult()), testResults.size(), Test->Text()));
    }
}

void PerformanceDetecting::ShowProgress() {
    detectingTime -= Time::Delta();
    // With 6 of 8 seconds left the share is 1 - 6 / 8, shown as 25%. Conclude zeroes the time, so
    // the next step shows 100% and hides the bar.
    const float share = detectingTime <= 0 ? 1 : 1 - detectingTime / ProgressBar->Max();
    ProgressBar->SetValue(ProgressBar->Max() * share);
    ProgressText->SetText(fmt::format("{}%", ToInt(share * 100)));
    ProgressBar->Host().SetActive(detectingTime > 0);
}

REGISTER_TYPE(PerformanceDetectingManager);

void PerformanceDetectingManager::OnStart() {
    if (PerformanceDetecting::Detected()) return;
    // Where nothing has been measured yet, Low is set and marked as the result, so a later Init
    // goes straight to the menu.
    QualityManager::ChangeQuality(QualityLvls::Low, false);
    PerformanceDetecting::MarkDetected();
}

}  // namespace Game::GlobalComponent
