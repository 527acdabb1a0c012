/*
 * Loads camera configurations from text and checks how they blend between sets, refuse faulty text
 * and choose between a file and an asset. Load creates a configuration with its text already
 * attached, and Blend then runs it frame by frame. The last tests compare the pack's texts with
 * the rig's configurations and try the data folder.
 */
#include <filesystem>
#include <fstream>

#include "engine/os/device.hpp"
#include "game/camera_input/config/game_configs.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

class CameraConfigTest : public RunTest {
protected:
    template <class T>
    Ref<T> Load(const std::string& text) {
        asset.Text = text;
        // The asset is set in Add's callback, so that the component has it when it reads its text.
        return Object::Create("Mode")->Add<T>([&](T& config) { config.ResourceAsset = asset; });
    }

    void Blend(Config& config, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            config.Update();
        }
    }

    TextAsset asset;
};

TEST_F(CameraConfigTest, NumbersEaseAndFlagsJumpAndASwitchBackStartsFromWhereItWas) {
    const auto config =
        Load<ThirdPersonConfig>(R"({"Aim": {"Orthographic": ["Bool", true]}, "Transitions": {"Aim": 0.2}})");
    ASSERT_TRUE(config->SetCameraMode("Aim"));
    EXPECT_TRUE(config->GetBool("Orthographic"));
    Blend(*config, 3);
    // Asking for the current set or an unknown one is refused and must not restart the blend:
    // after six frames in all, the view is at 60 - 12.5 = 47.5.
    EXPECT_FALSE(config->SetCameraMode("Aim"));
    EXPECT_FALSE(config->SetCameraMode("Unknown"));
    Blend(*config, 3);
    EXPECT_NEAR(config->GetFloat("FOV"), 60 - 20 * 0.625f, 0.01f);

    config->SetCameraMode("Default");
    Blend(*config, 1);
    // The way back starts from 47.5, so one frame gives about 48.4 instead of a jump to 40 or 60.
    EXPECT_NEAR(config->GetFloat("FOV"), 48.4f, 0.1f);
    Blend(*config, 15);
    EXPECT_EQ(config->GetFloat("FOV"), 60);
}

TEST_F(CameraConfigTest, ATextAddsAWholeSetThatMayTakeNoTime) {
    // A new set gives its whole list of parameters; the next test shows one with a single
    // parameter refused. The unrelated Note does no harm.
    const auto config = Load<DeadConfig>(R"({"Note": 1, "Transitions": {"Near": 0}, "Near": {
        "FOV": ["Range", 30, 20, 100], "Distance": ["Range", 1, 0, 9], "RotationSpeed": ["Range", 1, 0, 9],
        "Angle": ["Range", 1, 0, 9], "TargetOffset": ["Vector3", 1, 2, 3], "Collision": ["Bool", false],
        "Orthographic": ["Bool", false]}})");
    ASSERT_TRUE(config->SetCameraMode("Near"));
    Blend(*config, 1);
    EXPECT_EQ(config->GetVector3("TargetOffset"), Vec3(1, 2, 3));
    EXPECT_EQ(config->GetFloat("Default", "FOV"), 60);
    EXPECT_EQ(config->GetFloat("Near", "Missing"), -1);
}

TEST_F(CameraConfigTest, AnInvalidTextIsLoggedAndChangesNothing) {
    for (const std::string fault : {
             R"("Shark": {"HeadOffset": 3})",
             R"("Shark": {"HeadOffset": ["Float", 3]})",
             R"("Shark": {"HeadOffset": ["Range", 3]})",
             R"("Shark": {"HeadOffset": ["Bool", true]})",
             R"("Shark": {"CollisionAlgorithm": ["Selection", 1, "Simple"]})",
             R"("New": {"HeadOffset": ["Range", 3, 0, 9]}, "Transitions": {"New": 1})",
             R"("Transitions": {"Shark": "slow"})",
             R"("Shark": {)",
         }) {
        SCOPED_TRACE(fault);
        // The valid MinDistance of 7 comes before each fault, yet 0.5 must remain: one fault
        // refuses the whole text, and no set is added.
        const auto config = Load<CollisionConfig>(R"({"Default": {"MinDistance": ["Range", 7, 0, 9]}, )" + fault + "}");
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_EQ(config->GetFloat("MinDistance"), 0.5f);
        EXPECT_EQ(config->Params.size(), 4u);
    }
}

TEST_F(CameraConfigTest, EachTextOfThePackIsValidAndNamedAfterAClass) {
    const Ref<Object> rig = Build(R"({"extends": "camera/developer_rig"})");
    const auto configs = rig->FindAllInChildren<Config>(Inactive::Include);
    const auto withText =
        std::ranges::count_if(configs, [](Ref<Config> config) { return bool(config->ResourceAsset); });
    // The folders below hold other texts, such as the touch layouts.
    const auto configTexts = std::ranges::count_if(Pack::List("Config", ".text.json"), [](const std::string& path) {
        // Looks for a slash after the "Config/" part: "Config/A.text.json" has none and counts,
        // "Config/touch/B.text.json" does not.
        return path.find('/', std::string_view("Config/").size()) == std::string::npos;
    });
    EXPECT_EQ(withText, configTexts);
}

TEST_F(CameraConfigTest, AFileInTheDataFolderComesBeforeTheAsset) {
    const std::string outer = Device::DataFolder();
    // The process number keeps test runs at the same time out of each other's folder.
    const std::string folder = testing::TempDir() + "camera-config-" + std::to_string(getpid());
    Device::SetDataFolder(folder);
    std::filesystem::create_directories(Config::ResourceDir());
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(Config::ResourceDir() + "DeadConfig.json") << R"({"Default": {"FOV": ["Range", 33, 20, 100]}})";

    EXPECT_EQ(Load<DeadConfig>(R"({"Default": {"FOV": ["Range", 44, 20, 100]}})")->GetFloat("FOV"), 33);
    std::filesystem::remove_all(folder);
    // The data folder is a setting of the whole process, so later tests need the old one back.
    Device::SetDataFolder(outer);
}

}  // namespace
