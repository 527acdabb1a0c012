// The camera's configuration, laid from any text over the sets built in code, then blended through each set.
#include "game/camera_input/config/game_configs.hpp"
#include "tests/fuzz/fuzz_run.hpp"

using namespace engine;
using namespace Game::Character;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run& run = FuzzRun();
    TextAsset asset;
    asset.Text = std::string(FuzzText(data, size));
    const Ref<Object> holder = Object::Create("Mode");
    const auto config = holder->Add<ThirdPersonConfig>([&](ThirdPersonConfig& made) { made.ResourceAsset = asset; });
    std::vector<std::string> names;
    for (const auto& [name, set] : config->Params) names.push_back(name);
    for (const std::string& name : names) {
        config->SetCameraMode(name);
        for (int frame = 0; frame < 3; ++frame) {
            run.Frame();
            config->Update();
        }
        (void)config->GetFloat("FOV");
    }
    holder->Destroy();
    run.Frame();
    return 0;
}
