#pragma once

#include "game/missions/events/game_events.hpp"
#include "game/missions/quests/qwest.hpp"

namespace Game::GlobalComponent::Qwest {

/// One link of a quest's chain. While it is current it hears the game's events and decides when the quest moves on.
class BaseTask : public engine::Referable, public IEvent {
public:
    static void Describe(engine::Type<BaseTask>& type);

    virtual void TaskStart();
    virtual void Init(engine::Ref<Qwest> quest) { CurrentQwest = quest; }
    /// Whenever the quest leaves it, forwards or back.
    virtual void Finished();
    virtual void Failed();
    virtual std::string TaskStatus() const { return TaskText; }
    virtual engine::Ref<engine::Object> TaskTarget() const { return Target; }
    /// What in its data keeps it from being played, or nothing.
    virtual std::optional<std::string> DataFault() const;

    std::string TaskText;
    /// Moving to no task ends the quest with success, so a kind that steps back needs its `PrevTask`.
    std::weak_ptr<BaseTask> NextTask;
    std::weak_ptr<BaseTask> PrevTask;
    /// Seconds that a timed quest gains on coming here.
    float AdditionalTimer = 0;
    std::string DialogData;
    std::string EndDialogData;
    std::string shotTaskText;

    engine::Ref<engine::Object> Target;
    engine::Ref<Qwest> CurrentQwest;

protected:
    /// Gives back what the task holds while it is current; runs when it finishes and when it fails.
    virtual void Release() {}

    void MoveOn() { CurrentQwest->MoveToTask(NextTask); }
    void StepBack() { CurrentQwest->MoveToTask(PrevTask); }
};

}  // namespace Game::GlobalComponent::Qwest
