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

}  // namespace Game::GlobalComponent
