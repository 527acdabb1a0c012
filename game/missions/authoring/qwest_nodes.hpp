#pragma once

#include "game/missions/authoring/task_nodes.hpp"

namespace Game::GlobalComponent::Qwest {

/// One quest of the tree: its task nodes are its children, in order, and so are the quest nodes that follow it.
class QwestNode final : public engine::Component {
public:
    static void Describe(engine::Type<QwestNode>& type);

    /// A new quest record with a task for each task node among the children. Throws for a link out of the quest.
    std::shared_ptr<Qwest> ToPo() const;

    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;
    bool RepeatableQuest = false;
    /// One of the hub's start marks; its place among its siblings is the quest's mark number.
    engine::Ref<engine::Object> MMMark;
    std::string StartDialog;
    std::string EndDialog;
    /// None starts the quest at the node.
    engine::Ref<engine::Object> StartPosition;
    float AdditionalPointRadius = 0;
    bool IsDebug = false;
};

/// Builds quest records from the tree under its first child, the quest container. It sits under the quest hub.
class QwestMaker final : public engine::Component {
public:
    using Quests = std::vector<std::shared_ptr<Qwest>>;

    static void Describe(engine::Type<QwestMaker>& type);

    /// Every active quest node's quest, each after the quest whose node holds it. Empty, with a logged error,
    /// without the hub above or the container below.
    Quests Rebuild();
    /// Writes the rebuilt quests as quest data into the game's folder and hands that to the hub, which offers them.
    void Export();

    /// The file that `Export` wrote last.
    std::string ExportedPath;

private:
    void AddTree(const QwestNode& node, const std::shared_ptr<Qwest>& parent, Quests& quests) const;
};

}  // namespace Game::GlobalComponent::Qwest
