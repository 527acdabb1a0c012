#pragma once

#include "engine/engine.hpp"

namespace Game::GlobalComponent {

/// One test of the device benchmark. A score of 100 is a device that keeps up with ease.
class PerformanceTest : public engine::Component {
public:
    static void Describe(engine::Type<PerformanceTest>& type);

    virtual void Init() = 0;
    virtual float GetResult() const { return Result; }
    virtual void EndTesting() = 0;

    engine::Signal<float, engine::Ref<PerformanceTest>> EndTestingEvent;
    bool IsEnd = false;
    /// It is only a load for the other tests of its group.
    bool IsNotReturnResults = false;
    float DetectingTime = 0;
    float Result = 0;

protected:
    void Begin();
    void CallEndTestingEvent(float result);

    bool running = false;
    float timer = 0;
};

/// Counts frames.
class FpsTest final : public PerformanceTest {
public:
    static void Describe(engine::Type<FpsTest>& type);

    void Init() override;
    void EndTesting() override;

    float MaxFps = 58;

private:
    void OnFrame() override;

    int fpsCounter = 0;
};

/// Keeps making objects. Each one that cannot be made costs points.
class InstantiateTest final : public PerformanceTest {
public:
    static void Describe(engine::Type<InstantiateTest>& type);

    void Init() override;
    void EndTesting() override { CallEndTestingEvent(Result); }

    std::vector<engine::Ref<engine::Object>> InstantiateObjects;
    std::vector<engine::Ref<engine::Object>> InstantiatePoints;
    float MaxObjectOnScene = 0;
    float InstantiateObjectsCount = 0;

private:
    static constexpr float kFailurePenalty = 10;

    // The timer is never raised again: after its first interval, objects are made in every step.
    void OnStep() override;
    void MakeObject();

    std::deque<engine::Ref<engine::Object>> ObjectsInScene;
    /// Objects per step.
    float Counter = 1;
    int count = 0;
};

/// Times a piece of regular-expression work in every step.
class CPUTest final : public PerformanceTest {
public:
    static void Describe(engine::Type<CPUTest>& type);

    void Init() override;
    void EndTesting() override;

    float count = 100;

private:
    static constexpr float point = 0.27f;
    /// The milliseconds per step that score 0.
    static constexpr double MaxLeadTime = 50;

    void OnStep() override;

    /// Stays empty: building the patterns is the work that is timed.
    std::string sequence;
    /// Milliseconds for each step.
    std::vector<double> results;
};

}  // namespace Game::GlobalComponent
