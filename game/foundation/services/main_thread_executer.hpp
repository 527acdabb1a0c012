#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::GlobalComponent {

/// A queue of callbacks that lives across scenes and runs a few of them in each frame.
class MainThreadExecuter final : public engine::Component {
public:
    using Runnable = std::function<void()>;

    static void Describe(engine::Type<MainThreadExecuter>& type);
    static engine::Ref<MainThreadExecuter> Instance() { return Service<MainThreadExecuter>::Registered(); }

    void Run(Runnable runnable) { runnables.push_back(std::move(runnable)); }

    int RunsPerFrame = 5;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::deque<Runnable> runnables;
};

}  // namespace Game::GlobalComponent
