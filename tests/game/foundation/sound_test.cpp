/*
 * Checks how the sound volume, the pause and the pooled point sounds work together. A volume set
 * through SoundManager goes to the controllers, which scale it for their speakers, and to the
 * profile. The panel test joins a toggle and a slider that answer each other's changes, and the
 * last test plays the sounds of the shipped foundation scene.
 */
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/foundation/sound/sound_controllers.hpp"
#include "game/foundation/sound/sound_settings.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;
using ::testing::ElementsAre;

namespace {

using VolumeTest = RunTest;

TEST_F(VolumeTest, APauseSilencesOnlyGameSoundsAndDoesNotNest) {
    // The engine belongs to the game world and plays at half the set volume; the click is an
    // interface sound that must stay audible in a pause.
    const auto speakers = Build(R"({"children": {
        "Engine": {"Speaker": {}, "BaseSoundController": {"IsInGameSound": true, "VolumeEffect": 0.5}},
        "Click": {"Speaker": {}, "BaseDinamicSoundController": {"sources": ["."]}}}})")
                              ->FindAllInChildren<Speaker>();
    Time::SetScale(0.5f);
    GameplayUtils::PauseGame();
    // Pausing twice must not record the stopped time as the scale to return to: a single resume
    // has to bring back 0.5.
    GameplayUtils::PauseGame();
    SoundManager::instance().SetSoundValue(0.4f);
    EXPECT_FALSE(speakers[0]->Enabled());
    EXPECT_EQ(speakers[1]->Volume, 0.4f);
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.4f);

    GameplayUtils::ResumeGame();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(speakers[0]->Enabled());
    // The volume was changed while this speaker was off, and it still gets it: 0.4 * 0.5 = 0.2.
    EXPECT_EQ(speakers[0]->Volume, 0.2f);
}

TEST_F(VolumeTest, TheToggleAndTheSliderFollowEachOtherWithoutFighting) {
    // Moving the slider switches the toggle, and the toggle moves the slider, so each change comes
    // back to its origin and must settle there.
    const auto panel = Build(R"({"Canvas": {}, "LocalSoundManager": {}, "children": {
        "Toggle": {"Checkbox": {"change": {"call": "ToggleAction"}}, "SoundButtonToggle": {"ValueSlider": "#Level"}},
        "Level": {"Slider": {"change": {"on": "..", "call": "SetSoundVolume"}}, "SoundSliderController": {}}}})");
    const auto toggle = panel->FindInChildren<Checkbox>();
    const auto slider = panel->FindInChildren<Slider>();
    RunFrames();
    slider->SetValue(0);
    EXPECT_FALSE(toggle->On());
    slider->SetValue(0.2f);
    EXPECT_TRUE(toggle->On());
    // Switching the toggle on through the slider must not set off the toggle's own jump to 0.5.
    EXPECT_EQ(slider->Value(), 0.2f);
    toggle->SetOn(false);
    EXPECT_EQ(slider->Value(), 0);
    toggle->SetOn(true);
    // Switching on by hand sets 0.5; the 0.2 from before is not remembered.
    EXPECT_EQ(slider->Value(), 0.5f);
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.5f);
}

TEST_F(VolumeTest, ThePackHasAPointSoundOfEveryKindAndEachReturnsToItsPool) {
    // The two managers are left out by setting them to null in the scene that is extended.
    Build(R"({"extends": "scenes/game/foundation", "children": {"SectorManager": null, "StashManager": null}})");
    const auto sounds = PointSoundManager::Instance();
    for (const TypeOfSound type : EnumValues<TypeOfSound>()) {
        if (type != TypeOfSound::None) sounds->PlaySoundAtPoint(kZero, type);
    }
    // Exactly one of the three names is refused, with a single error; names must match in full,
    // including case.
    for (const char* name : {"Hit", "QwestFailed", "hit"}) sounds->PlaySoundAtPoint(kZero, name);
    EXPECT_THAT(TakeErrors(), ElementsAre("Wrong sound name"));

    EXPECT_EQ(PoolManager::Instance()->ItemInUseCount, 20);
    EXPECT_TRUE(RunUntil([] { return PoolManager::Instance()->ItemInUseCount == 0; }, 8));

    // Without clips even a type that exists is refused, with another message than a wrong name
    // gets.
    sounds->AudioClips.clear();
    sounds->PlaySoundAtPoint(kZero, TypeOfSound::hit);
    EXPECT_THAT(TakeErrors(), ElementsAre("Wrong type"));
}

}  // namespace
