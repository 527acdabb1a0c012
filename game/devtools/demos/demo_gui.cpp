// The developer overlay's part in the demo scenes: their list, which opens one, and the on-screen controls of the
// demo components in the scene.

#include "engine/dev/dev_gui.hpp"
#include "engine/engine.hpp"
#include "game/devtools/demos/camera_demos.hpp"
#include "game/devtools/demos/zombie_demo.hpp"

using namespace engine;

namespace Game::Demo {
namespace {

/// Every scene whose name ends so is a demo scene.
constexpr std::string_view kDemoSuffix = "Demo.json";
constexpr std::string_view kSceneFile = ".json";

void DrawSceneList() {
    if (DevGui::Begin("Developer")) {
        DevGui::Text("Demo scenes");
        for (const std::string& file : Pack::List("scenes", kDemoSuffix)) {
            const std::string path = file.substr(0, file.size() - kSceneFile.size());
            const std::string name = path.substr(path.rfind('/') + 1);
            if (DevGui::Button(name)) Scenes::Load(name);
        }
    }
    DevGui::End();
}

template <class T>
void DrawEach() {
    for (const Ref<T> component : Scenes::FindAll<T>()) component->DrawGui();
}

void DrawDemoControls() {
    DrawEach<DemoMain>();
    DrawEach<DummyDemo>();
    DrawEach<MultiplayerDemo>();
    DrawEach<HelpScreen>();
    DrawEach<ZombieHUD>();
    DrawEach<HealthBar>();
}

const DevGui::Panel kList("demo scenes", &DrawSceneList, -1);
const DevGui::Panel kControls("demo controls", &DrawDemoControls);

}  // namespace
}  // namespace Game::Demo
