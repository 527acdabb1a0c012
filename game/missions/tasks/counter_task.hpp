#pragma once

#include "game/missions/tasks/base_task.hpp"

namespace Game::GlobalComponent::Qwest {

/// Sends the quest back to an earlier task until it has come through here often enough.
class CounterTask final : public BaseTask {
public:
    static void Describe(engine::Type<CounterTask>& type);

    void Init(engine::Ref<Qwest> quest) override;
    void TaskStart() override;

    int TaskChecksCount = 0;
    std::weak_ptr<BaseTask> ReturnTask;

private:
    int checkedCount = 0;
};

}  // namespace Game::GlobalComponent::Qwest
