// The developer overlay's list of test panels: objects with cheats and probes that a developer drops into the
// running scene, whose actions the inspector then presses.

#include "engine/dev/dev_gui.hpp"
#include "engine/engine.hpp"
#include "game/missions/authoring/qwest_nodes.hpp"
#include "game/missions/quests/game_event_manager.hpp"

using namespace engine;
using Game::GlobalComponent::Qwest::GameEventManager;
using Game::GlobalComponent::Qwest::QwestMaker;

namespace Game::Devtools {
namespace {

constexpr const char* kPanelFolder = "dev/panels";
constexpr std::string_view kTemplateSuffix = ".json";

std::string TemplateName(const std::string& file) { return file.substr(0, file.size() - kTemplateSuffix.size()); }

/// A copy in the scene, where it keeps the template's pose. Quests are made under the quest hub.
Ref<Object> Place(const Object& panel) {
    const auto hub = panel.Find<QwestMaker>() ? Service<GameEventManager>::Registered() : nullptr;
    return panel.Copy(panel.Position(), panel.Rotation(), hub ? hub->Host() : Ref<Object>());
}

void DrawList() {
    if (DevGui::Begin("Developer")) {
        DevGui::Text("Test panels");
        for (const std::string& file : Pack::List(kPanelFolder, kTemplateSuffix)) {
            const std::string name = TemplateName(file);
            if (DevGui::Button(name.substr(name.rfind('/') + 1))) DevGui::Choose(*Place(*Assets::Template(name)));
        }
    }
    DevGui::End();
}

const DevGui::Panel kList("test panels", &DrawList, -1);

}  // namespace
}  // namespace Game::Devtools
