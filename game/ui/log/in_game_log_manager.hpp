#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Box;
class Label;
}  // namespace engine

enum class MessageType {
    Money,
    HealthPack,
    Item,
    Bullets,
    QuestItem,
    QuestStart,
    QuestFinished,
    QuestFailed,
    SitInCar,
    AddQuestTime,
    RadioName,
    Enegry,
    Experience,
    Gems,
    Collect,
    NegativeMoney
};

/// Shows short coloured lines about what just happened, one after another.
class InGameLogManager final : public engine::Component {
public:
    static void Describe(engine::Type<InGameLogManager>& type);
    static engine::Ref<InGameLogManager> Instance() { return Service<InGameLogManager>::Required(); }

    /// Queues the type's line around `specificString`, or drops it when the pool of lines is used up.
    void RegisterNewMessage(MessageType messageType, const std::string& specificString);
    void RemoveMessageImmediate(engine::Ref<engine::Label> message);

    engine::Ref<engine::Label> TextSample;
    engine::Ref<engine::Object> InGameLogPanel;
    /// Where lines appear. While it is hidden they only queue.
    engine::Ref<engine::Box> StartTextPosition;
    /// When this many are shown the oldest leaves at once, so one fewer stay.
    int MaxMessageCount = 4;
    /// The least seconds between two lines.
    float StartedShowTime = 0;
    float MessageLifeTime = 0;

private:
    void OnCreate() override { Service<InGameLogManager>::Register(this); }
    void OnFrame() override;

    void ShowNextMessage();
    engine::Routine RemoveMessageFromLog(engine::Ref<engine::Label> message, float delay);

    float lastMessageShowedTime = 0;
    /// Both oldest first.
    std::deque<engine::Ref<engine::Label>> messageStack;
    std::vector<engine::Ref<engine::Label>> showedMessage;
    std::map<engine::Ref<engine::Label>, engine::RoutineHandle> coroutineList;
};
