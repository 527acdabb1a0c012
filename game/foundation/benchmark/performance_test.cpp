/*
 * Carries out the single measurements of the device benchmark. Init arms a test through Begin,
 * after which the frame or step callback does the work for as long as `running` is set. The test
 * then ends itself: EndTesting settles the score and CallEndTestingEvent hands it to the
 * listeners. FpsTest and CPUTest end by time, InstantiateTest by the number of attempts.
 */
#include "game/foundation/benchmark/performance_test.hpp"

#include <numeric>
#include <regex>

using namespace engine;

namespace Game::GlobalComponent {

DESCRIBE(PerformanceTest) {
    FIELDS(IsNotReturnResults, DetectingTime, Result);
    STATE(IsEnd);
}

void PerformanceTest::Begin() {
    running = true;
    IsEnd = false;
    timer = DetectingTime;
}

void PerformanceTest::CallEndTestingEvent(float result) {
    // The state is settled before the event is raised, so a listener finds the score in place and
    // may call Init again.
    running = false;
    IsEnd = true;
    Result = result;
    EndTestingEvent(result, this);
}

DESCRIBE(FpsTest) { FIELDS(MaxFps); }

void FpsTest::Init() {
    Begin();
    fpsCounter = 0;
}

void FpsTest::EndTesting() {
    // With MaxFps at 58, 145 frames in 5 seconds are 29 per second and score 50. Nothing caps the
    // score at 100.
    const float absFps = static_cast<float>(fpsCounter) / DetectingTime;
    CallEndTestingEvent(absFps * 100 / MaxFps);
}

void FpsTest::OnFrame() {
    if (!running) return;
    // Game time slows down on a device that cannot keep up, which would flatter it.
    timer -= Time::UnscaledDelta();
    timer <= 0 ? EndTesting() : void(++fpsCounter);
}

DESCRIBE(InstantiateTest) { FIELDS(InstantiateObjects, InstantiatePoints, MaxObjectOnScene, InstantiateObjectsCount); }

void InstantiateTest::Init() {
    Begin();
    // The interval for one object. Where it is shorter than a step, several are made per step:
    // 0.01 seconds against a step of 0.02 gives 2.
    timer = DetectingTime / InstantiateObjectsCount;
    Counter = std::max(1.0f, Time::Step() / timer);
    count = 0;
}

void InstantiateTest::OnStep() {
    if (!running) return;
    for (int made = 0; timer <= 0 && made < ToInt(Counter); ++made) MakeObject();
    timer -= Time::Delta();
    if (static_cast<float>(count) >= InstantiateObjectsCount) EndTesting();
}

void InstantiateTest::MakeObject() {
    // Counted before anything can fail, so failed attempts also bring the test to its end.
    const int number = count++;
    const Ref<Object> original = Random().Pick(InstantiateObjects);
    const Ref<Object> point = Random().Pick(InstantiatePoints);
    if (!original || !point) {
        Result -= kFailurePenalty;
        return;
    }
    ObjectsInScene.emplace_back(original->Copy(point->Position(), point->Rotation()))->SetName(std::to_string(number));
    if (static_cast<float>(ObjectsInScene.size()) <= MaxObjectOnScene) return;
    ObjectsInScene.front()->Destroy();
    ObjectsInScene.pop_front();
}

namespace {

std::vector<std::regex> Variants() {
    std::vector<std::regex> patterns;
    for (const char* pattern :
         {"agggtaaa|tttaccct", "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t", "ag[act]gtaaa|tttac[agt]ct",
          "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct", "agggt[cgt]aa|tt[acg]accct",
          "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct"}) {
        patterns.emplace_back(pattern);
    }
    return patterns;
}

}  // namespace

DESCRIBE(CPUTest) { FIELDS(count); }

void CPUTest::Init() {
    Begin();
    results.clear();
}

void CPUTest::EndTesting() {
    const double absLeadTime =
        std::accumulate(results.begin(), results.end(), 0.0) / static_cast<double>(results.size());
    // A mean of 10 ms scores 80, and one above 50 ms falls below zero.
    const auto score = static_cast<float>(100 - 100 * absLeadTime / MaxLeadTime);
    Log::Info("{}", ToText(score));
    CallEndTestingEvent(score);
}

void CPUTest::OnStep() {
    if (!running) return;
    const double start = Time::Stopwatch();
    for (int round = 0; round < ToInt(count * point); ++round) {
        sequence = std::regex_replace(sequence, std::regex(">.*\n|\n"), "");
        Variants();
    }
    // Stored before the timer is checked, so EndTesting has at least one time to divide by.
    results.push_back((Time::Stopwatch() - start) * 1000);
    timer -= Time::Delta();
    if (timer <= 0) EndTesting();
}

}  // namespace Game::GlobalComponent
