#include "engine/os/preferences.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/music/background_music.hpp"
#include "game/foundation/music/radio_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"

using namespace engine;

namespace {

/// The master switch for everything that is heard, music or not.
class MusicManager final : public Component {
public:
    static void Describe(Type<MusicManager>& type);

    /// 1 is on and 0 is off.
    void setMusic(int value) { Preferences::SetInt(kKey, value); }

    Ref<Object> music_on;
    Ref<Object> music_off;

private:
    static constexpr const char* kKey = "music";

    void OnCreate() override {
        if (!Preferences::Has(kKey)) setMusic(1);
    }

    void OnFrame() override {
        const int value = Preferences::GetInt(kKey, -1);
        if (value != 0 && value != 1) return;
        Audio::SetMasterVolume(static_cast<float>(value));
        if (music_on) music_on->SetActive(value == 1);
        if (music_off) music_off->SetActive(value == 0);
    }
};

DESCRIBE(MusicManager) {
    FIELDS(music_on, music_off);
    METHODS(setMusic);
}

/// Has the radio on while the player drives a vehicle that has one, except during a timed quest's own music.
class VehicleRadioSwitch final : public Component {
    void OnFrame() override {
        const auto player = Game::Character::PlayerInteractionsManager::Instance();
        const auto model = player->IsDrivingAVehicle() ? player->LastDrivableVehicle->VehicleSpecificPrefab : nullptr;
        const bool questMusic = BackgroundMusic::instance()->PlaysTimeQuestClip();
        const bool wanted = model && model->HasRadio && !questMusic;
        if (std::exchange(on, wanted) == wanted) return;
        wanted ? RadioManager::Instance()->EnableRadio() : RadioManager::Instance()->DisableRadio();
        // They share one speaker, which switching the radio off has just stopped.
        if (questMusic) BackgroundMusic::instance()->PlayTimeQuestClip();
    }

    bool on = false;
};

REGISTER_TYPE(VehicleRadioSwitch);

}  // namespace
