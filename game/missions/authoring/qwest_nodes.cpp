/*
 * Turns a scene's tree of quest nodes into linked quest records and exports them as quest data.
 * `Rebuild` checks the surroundings, then `AddTree` walks the nodes depth first and calls `ToPo`
 * on each, which makes one task per task node before resolving the links between them. `Export`
 * runs `Rebuild` first, writes the result to a file and passes the same data to the hub, so a
 * failed or empty rebuild leaves both untouched.
 */
#include "game/missions/authoring/qwest_nodes.hpp"

#include <filesystem>
#include <fstream>

#include "engine/os/device.hpp"
#include "game/missions/panels/mission_center.hpp"
#include "game/missions/quests/game_event_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(QwestNode) {
    FIELDS(QwestTitle, Rewards, ShowQwestCompletePanel, TimerValue, RepeatableQuest, MMMark, StartDialog, EndDialog,
           StartPosition, AdditionalPointRadius, IsDebug);
}

DESCRIBE(QwestMaker) {
    STATE(ExportedPath);
    METHODS(Rebuild, Export);
}

std::shared_ptr<Qwest> QwestNode::ToPo() const {
    TaskNode::Tasks tasks;
    TaskNode::Nodes nodes;
    // `tasks` and `nodes` grow together, so one index means the same task in both. Children
    // without a task node add to neither, which keeps the two aligned.
    for (const Ref<Object>& child : Host().Children()) {
        const Ref<TaskNode> node = child->Find<TaskNode>();
        if (!node) continue;
        // Copies the pointer, as the reference that `emplace_back` returns would dangle once the
        // vector grows.
        const auto task = tasks.emplace_back(node->ToPo());
        nodes.push_back(node);
        if (tasks.size() > 1) {
            tasks[tasks.size() - 2]->NextTask = task;
            task->PrevTask = tasks[tasks.size() - 2];
        }
    }
    // The nodes' own links stand, even where they leave one unset.
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->ProceedTaskLinks(*tasks[i], tasks, nodes);

    auto quest = std::make_shared<Qwest>();
    quest->TasksList = std::move(tasks);
    quest->QwestTitle = QwestTitle;
    quest->Rewards = Rewards;
    quest->ShowQwestCompletePanel = ShowQwestCompletePanel;
    quest->TimerValue = TimerValue;
    quest->RepeatableQuest = RepeatableQuest;
    quest->StartDialog = StartDialog;
    quest->EndDialog = EndDialog;
    // The first sibling gives 0, so -1 is free to mean that the quest has no mark.
    quest->MMMarkId = MMMark ? MMMark->SiblingIndex() : -1;
    quest->StartPosition = (StartPosition ? *StartPosition : Host()).Position();
    quest->AdditionalStartPointRadius = AdditionalPointRadius;
    return quest;
}

QwestMaker::Quests QwestMaker::Rebuild() {
    const Ref<Object> parent = Host().Parent();
    if (!parent || !parent->FindInParents<GameEventManager>(Inactive::Include)) {
        Log::Error("GameEventManager not found");
        return {};
    }
    if (Host().ChildCount() == 0) {
        Log::Error("QwestContainer not found");
        return {};
    }
    Quests quests;
    for (const Ref<Object>& child : Host().Child(0)->Children()) {
        const Ref<QwestNode> node = child->Find<QwestNode>();
        // An inactive child is skipped together with the quests below it, as the walk does not
        // descend into it.
        if (child->Active() && node) AddTree(*node, nullptr, quests);
    }
    return quests;
}

void QwestMaker::AddTree(const QwestNode& node, const std::shared_ptr<Qwest>& parent, Quests& quests) const {
    // The quest is added before its follow-ups. If A holds B and C, and B holds D, the order is A,
    // B, D, C.
    const auto quest = quests.emplace_back(node.ToPo());
    quest->Name = node.Host().Name();
    if (parent) {
        parent->QwestTree.push_back(quest);
        quest->ParentQwest = parent;
    }
    for (const Ref<Object>& child : node.Host().Children()) {
        const Ref<QwestNode> followUp = child->Find<QwestNode>();
        if (child->Active() && followUp) AddTree(*followUp, quest, quests);
    }
}

void QwestMaker::Export() {
    const Quests quests = Rebuild();
    if (quests.empty()) return;
    const std::string data = GameEventManager::QwestData(quests);
    const std::filesystem::path folder = std::filesystem::path(Device::DataFolder()) / "quests";
    std::filesystem::create_directories(folder);
    ExportedPath = (folder / (Host().Name() + ".text.json")).string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // hub gets its path. Binary mode keeps line ends as they are in `data`.
    std::ofstream(ExportedPath, std::ios::binary) << data;
    Log::Info("Exported {} quests to {}", quests.size(), ExportedPath);
    // The hub is found here because a non-empty rebuild has already found it above the parent.
    Host().FindInParents<GameEventManager>(Inactive::Include)->AddQwests(data, ExportedPath);
    if (const auto centre = Service<MissionCenter>::Registered()) centre->RefreshMission();
}

}  // namespace Game::GlobalComponent::Qwest
