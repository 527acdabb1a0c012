#pragma once

#include "game/missions/quests/universal_reward.hpp"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// A quest: a chain of tasks with a reward, read from the quest data.
class Qwest final : public engine::Referable {
public:
    static void Describe(engine::Type<Qwest>& type);

    /// The opening quest, which the guide leads through.
    static constexpr const char* kOpeningName = "Start with zu";
    /// The `MMMarkId` of the quests that the guide treats specially.
    static constexpr int kOpeningMark = 0;
    static constexpr int kGuidedShopMark = 2;
    static constexpr int kGuidedTipMark = 3;
    /// A dialog text of this many characters or fewer is no dialog.
    static constexpr std::size_t MinCharDialogLength = 2;

    /// Plays a dialog record, unless the text is too short to be one.
    static void StartSelectedDialog(const std::string& dialog);
    /// Why a dialog text that would be played cannot be, or nothing.
    static std::optional<std::string> DialogFault(const std::string& dialog);

    /// What keeps the quest from being played, or nothing when its data is sound.
    std::optional<std::string> DataFault() const;

    /// Starts the quest at its first task.
    void Init();
    /// No task ends the quest with success.
    void MoveToTask(const std::weak_ptr<BaseTask>& task);

    engine::Ref<BaseTask> GetCurrentTask() const { return currentTask; }
    engine::Ref<engine::Object> GetQwestTarget() const;
    bool IsTimeQwest() const { return TimerValue > 0; }
    std::string GetQwestStatus() const;

    /// The key under which it is stored as done.
    std::string Name;
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;
    bool RepeatableQuest = false;
    /// Which of the mini-map's start marks is its own; -1 for none.
    int MMMarkId = 0;
    std::vector<std::shared_ptr<BaseTask>> TasksList;
    std::weak_ptr<Qwest> ParentQwest;
    /// The quests that are offered after this one.
    std::vector<std::weak_ptr<Qwest>> QwestTree;
    engine::Vec3 StartPosition;
    float AdditionalStartPointRadius = 0;
    std::string StartDialog;
    std::string EndDialog;

private:
    void Succeed();

    engine::Ref<BaseTask> currentTask;
};

}  // namespace Game::GlobalComponent::Qwest
