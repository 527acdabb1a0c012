#include "engine/audio/speaker.hpp"
#include "engine/os/device.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/benchmark/performance_detecting.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/ui/panels/back_button.hpp"

using namespace engine;

namespace {

/// Asks once, in the first menu after the benchmark, that the privacy terms be accepted.
class PrivacyViewController final : public Component {
public:
    static void Describe(Type<PrivacyViewController>& type);

    void ShowPanel(bool shown) {
        m_CanvasGroup->SetAlpha(shown ? 1 : 0);
        m_CanvasGroup->Solid = m_CanvasGroup->Usable = shown;
    }

    void Confirm() {
        BaseProfile::StoreValue(true, kConfirmedKey);
        ShowPanel(false);
        Start(BehaviorOnAccept());
    }

    void OpenLink() {
        if (!m_Link.empty()) Device::OpenLink(m_Link);
    }

    std::string m_Link;
    Ref<Opacity> m_CanvasGroup;
    Ref<Sound> m_AcceptSound;

private:
    static constexpr const char* kConfirmedKey = "PPConfirmed";

    static void MuteMusic() { SoundManager::instance().SetMusicMuted(true); }
    static void UnmuteMusic() { SoundManager::instance().SetMusicMuted(false); }

    void OnCreate() override { ShowPanel(false); }

    void OnStart() override {
        if (BaseProfile::ResolveValue(kConfirmedKey, false) ||
            !Game::GlobalComponent::PerformanceDetecting::Detected()) {
            return Host().SetActive(false);
        }
        MuteMusic();
        ShowPanel(true);
        BackButton::ChangeBackButtonsStatus(false);
    }

    // The scene may end while the sound of accepting still plays.
    void OnDestroy() override {
        if (!SoundManager::instance().MusicMuted()) return;
        UnmuteMusic();
        BackButton::ChangeBackButtonsStatus(true);
    }

    Routine BehaviorOnAccept() {
        // The panel's own position is in pixels, far from anyone's ears.
        const auto ears = Scenes::Find<Ears>();
        SoundManager::PlaySoundAtPosition(m_AcceptSound, ears ? ears->Host().Position() : kZero,
                                          SoundManager::SoundType::Sound);
        co_await RealSeconds(m_AcceptSound->Seconds());
        UnmuteMusic();
        BackButton::ChangeBackButtonsStatus(true);
        Host().SetActive(false);
    }
};

DESCRIBE(PrivacyViewController) {
    FIELDS(m_Link, m_CanvasGroup, m_AcceptSound);
    METHODS(ShowPanel, Confirm, OpenLink);
}

}  // namespace
