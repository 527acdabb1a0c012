#include "game/missions/dialogs/dialog_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/tasks/base_task.hpp"
#include "tools/packer/stage.hpp"

using namespace engine;
using Game::GlobalComponent::Qwest::BaseTask;
using Game::GlobalComponent::Qwest::GameEventManager;
using Game::GlobalComponent::Qwest::Qwest;

namespace packer {
namespace {

using Quests = std::vector<std::shared_ptr<Qwest>>;

/// Replaces every `{"zh": ..., "en": ...}` by the text of one language.
void Translate(Json& json, const char* language) {
    if (json.Find("zh") || json.Find("en")) {
        json = json.At(language);
    } else if (json.IsArray()) {
        for (Json& item : json.AsArray()) Translate(item, language);
    } else if (json.IsObject()) {
        for (Json::Member& member : json.AsObject()) Translate(member.second, language);
    }
}

/// Turns each dialog of a record, written as a list of `[actor, line]`, into the JSON text that the game reads.
void WriteDialogs(Json& record, const std::string& owner) {
    for (auto& [key, value] : record.AsObject()) {
        if (key.find("Dialog") == key.npos) continue;
        const Game::DialogSystem::Dialog dialog{fmt::format("{}.{}", owner, key), false,
                                                ValueReader().Read<decltype(dialog.Replics)>(value)};
        if (dialog.Replics.empty()) throw Error("{} has no line", key);
        value = ToJson(ValueOf(dialog)).Dump();
    }
}

/// A task goes on to the next in the list unless it says otherwise. Links name a task's "label".
void ReadTasks(Qwest& quest, Json tasks) {
    constexpr const char* kLinks[] = {"NextTask", "PrevTask", "ReturnTask"};
    std::map<std::string, std::shared_ptr<BaseTask>> labelled;
    std::vector<Json> links;
    for (Json& task : tasks.AsArray()) {
        Within(fmt::format("task {}", links.size() + 1), [&] {
            const Json label = task.Take("label");
            Json& own = links.emplace_back();
            for (const char* link : kLinks) own[link] = task.Take(link);
            WriteDialogs(task, fmt::format("{}.{}", quest.Name, links.size()));
            const auto read = quest.TasksList.emplace_back(ValueReader().Read<std::shared_ptr<BaseTask>>(task));
            if (!label.IsNull()) labelled[label.AsString()] = read;
        });
    }
    if (links.empty()) throw Error("there is no task");

    for (std::size_t i = 0; i < links.size(); ++i) {
        if (i + 1 < links.size()) quest.TasksList[i]->NextTask = quest.TasksList[i + 1];
        const Instance task = Instance::Of(*quest.TasksList[i]);
        for (const auto& [link, label] : links[i].AsObject()) {
            if (label.IsNull()) continue;
            const FieldInfo* field = task.type->FindField(link);
            if (!field || !labelled.contains(label.AsString()))
                throw Error("task {}: cannot link {} to {}", i + 1, link, label.Dump());
            *static_cast<std::weak_ptr<BaseTask>*>(field->In(task.data)) = labelled[label.AsString()];
        }
    }
}

/// "after" names the quest, earlier in the file, that has to be done first.
void ReadQuest(Json source, Quests& quests) {
    const auto named = [&](const std::string& name) {
        return std::find_if(quests.begin(), quests.end(), [&](const auto& quest) { return quest->Name == name; });
    };
    const Json after = source.Take("after");
    const Json tasks = source.Take("TasksList");
    // The mission centre describes a quest by the longer of its first two lines.
    const Json* opening = source.Find("StartDialog");
    if (!opening || !opening->IsArray() || opening->AsArray().size() < 2)
        throw Error("StartDialog needs two lines at least");
    WriteDialogs(source, source.At("Name").AsString());
    const auto quest = ValueReader().Read<std::shared_ptr<Qwest>>(source);
    if (named(quest->Name) != quests.end()) throw Error("another quest has this name");
    ReadTasks(*quest, tasks);
    if (!after.IsNull()) {
        const auto parent = named(after.AsString());
        if (parent == quests.end()) throw Error("no quest before this one is named {}", after.Dump());
        quest->ParentQwest = *parent;
        (*parent)->QwestTree.push_back(quest);
    }
    quests.push_back(quest);
}

/// Writes a list of quests in the game's own format, once for each language.
void PackQuests(Job& job) {
    for (const auto& [language, variant] : {std::pair("en", ""), std::pair("zh", "@zh")}) {
        Json source = job.SourceJson();
        Translate(source, language);
        Quests quests;
        for (const Json& quest : source.AsArray())
            Within(quest.At("Name").AsString(), [&] { ReadQuest(quest, quests); });
        job.Write(job.Name() + variant + ".text.json", GameEventManager::QwestData(quests));
    }
}

const StageRegistration kQuests({.suffix = ".quests.json",
                                 .code = {"tools/packer/quests", "game/missions/quests", "game/missions/tasks",
                                          "game/foundation/profile"},
                                 .build = PackQuests,
                                 .needsRun = true});

}  // namespace
}  // namespace packer
