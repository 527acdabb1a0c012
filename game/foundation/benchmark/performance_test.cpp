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
    running = false;
    IsEnd = true;
    Result = result;
    EndTestingEvent(result, this);
}

/// Counts frames.
class FpsTest final : public PerformanceTest {
public:
    static void Describe(Type<FpsTest>& type);

    void Init() override {
        Begin();
        fpsCounter = 0;
    }

    void EndTesting() override {
        const float absFps = static_cast<float>(fpsCounter) / DetectingTime;
        CallEndTestingEvent(absFps * 100 / MaxFps);
    }

    float MaxFps = 58;

private:
    void OnFrame() override {
        if (!running) return;
        // Game time slows down on a device that cannot keep up, which would flatter it.
        timer -= Time::UnscaledDelta();
        timer <= 0 ? EndTesting() : void(++fpsCounter);
    }

    int fpsCounter = 0;
};

DESCRIBE(FpsTest) { FIELDS(MaxFps); }

/// Keeps making objects. Each one that cannot be made costs points.
class InstantiateTest final : public PerformanceTest {
public:
    static void Describe(Type<InstantiateTest>& type);

    void Init() override {
        Begin();
        timer = DetectingTime / InstantiateObjectsCount;
        Counter = std::max(1.0f, Time::Step() / timer);
        count = 0;
    }

    void EndTesting() override { CallEndTestingEvent(Result); }

    std::vector<Ref<Object>> InstantiateObjects;
    std::vector<Ref<Object>> InstantiatePoints;
    float MaxObjectOnScene = 0;
    float InstantiateObjectsCount = 0;

private:
    static constexpr float kFailurePenalty = 10;

    // The timer is never raised again: after its first interval, objects are made in every step.
    void OnStep() override {
        if (!running) return;
        for (int made = 0; timer <= 0 && made < ToInt(Counter); ++made) MakeObject();
        timer -= Time::Delta();
        if (static_cast<float>(count) >= InstantiateObjectsCount) EndTesting();
    }

    void MakeObject() {
        const int number = count++;
        const Ref<Object> original = Random().Pick(InstantiateObjects);
        const Ref<Object> point = Random().Pick(InstantiatePoints);
        if (!original || !point) {
            Result -= kFailurePenalty;
            return;
        }
        ObjectsInScene.emplace_back(original->Copy(point->Position(), point->Rotation()))
            ->SetName(std::to_string(number));
        if (static_cast<float>(ObjectsInScene.size()) <= MaxObjectOnScene) return;
        ObjectsInScene.front()->Destroy();
        ObjectsInScene.pop_front();
    }

    std::deque<Ref<Object>> ObjectsInScene;
    /// Objects per step.
    float Counter = 1;
    int count = 0;
};

DESCRIBE(InstantiateTest) { FIELDS(InstantiateObjects, InstantiatePoints, MaxObjectOnScene, InstantiateObjectsCount); }

/// Times a piece of regular-expression work in every step.
class CPUTest final : public PerformanceTest {
public:
    static void Describe(Type<CPUTest>& type);

    void Init() override {
        Begin();
        results.clear();
    }

    void EndTesting() override {
        const double absLeadTime =
            std::accumulate(results.begin(), results.end(), 0.0) / static_cast<double>(results.size());
        const auto score = static_cast<float>(100 - 100 * absLeadTime / MaxLeadTime);
        Log::Info("{}", ToText(score));
        CallEndTestingEvent(score);
    }

    float count = 100;

private:
    static constexpr float point = 0.27f;
    /// The milliseconds per step that score 0.
    static constexpr double MaxLeadTime = 50;

    static std::vector<std::regex> Variants() {
        std::vector<std::regex> patterns;
        for (const char* pattern :
             {"agggtaaa|tttaccct", "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
              "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
              "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct"}) {
            patterns.emplace_back(pattern);
        }
        return patterns;
    }

    void OnStep() override {
        if (!running) return;
        const double start = Time::Stopwatch();
        for (int round = 0; round < ToInt(count * point); ++round) {
            sequence = std::regex_replace(sequence, std::regex(">.*\n|\n"), "");
            Variants();
        }
        results.push_back((Time::Stopwatch() - start) * 1000);
        timer -= Time::Delta();
        if (timer <= 0) EndTesting();
    }

    /// Stays empty: building the patterns is the work that is timed.
    std::string sequence;
    /// Milliseconds for each step.
    std::vector<double> results;
};

DESCRIBE(CPUTest) { FIELDS(count); }

}  // namespace Game::GlobalComponent
