// The developer overlay's list of test panels: objects with cheats and probes that a developer drops into the
// running scene, whose actions the inspector then presses.

#include "engine/dev/dev_gui.hpp"
#include "engine/engine.hpp"

using namespace engine;

namespace Game::Devtools {
namespace {

constexpr const char* kPanelFolder = "dev/panels";
constexpr std::string_view kTemplateSuffix = ".json";

std::string TemplateName(const std::string& file) { return file.substr(0, file.size() - kTemplateSuffix.size()); }

void DrawList() {
    if (DevGui::Begin("Developer")) {
        DevGui::Text("Test panels");
        for (const std::string& file : Pack::List(kPanelFolder, kTemplateSuffix)) {
            const std::string name = TemplateName(file);
            if (DevGui::Button(name.substr(name.rfind('/') + 1))) DevGui::Choose(*Assets::Template(name)->Copy());
        }
    }
    DevGui::End();
}

const DevGui::Panel kList("test panels", &DrawList, -1);

}  // namespace
}  // namespace Game::Devtools
