/*
 * Loops the quest through ReturnTask: with TaskChecksCount at 3, the first two starts go back and
 * the third moves on.
 */
#include "game/missions/tasks/counter_task.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(CounterTask) { FIELDS(TaskChecksCount, ReturnTask); }

void CounterTask::Init(Ref<Qwest> quest) {
    BaseTask::Init(quest);
    // Reset here and not in TaskStart, which has to keep the count between passes.
    checkedCount = 0;
}

void CounterTask::TaskStart() {
    if (++checkedCount >= TaskChecksCount) return MoveOn();
    BaseTask::TaskStart();
    CurrentQwest->MoveToTask(ReturnTask);
}

}  // namespace Game::GlobalComponent::Qwest
