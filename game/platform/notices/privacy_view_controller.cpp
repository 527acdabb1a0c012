/*
 * Puts the privacy question over the menu until it is confirmed once. While it is open, the music
 * is muted and the back buttons are off; both are restored when the sound of accepting has ended,
 * or in `OnDestroy` if the scene ends sooner.
 */
#include "game/platform/notices/privacy_view_controller.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/os/device.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/benchmark/performance_detecting.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/ui/panels/back_button.hpp"

using namespace engine;

DESCRIBE(PrivacyViewController) {
    FIELDS(m_Link, m_CanvasGroup, m_AcceptSound);
    METHODS(ShowPanel, Confirm, OpenLink);
}

// This changes only the canvas group and leaves the object active, so `BehaviorOnAccept` can still
// run on it after the panel has vanished.
void PrivacyViewController::ShowPanel(bool shown) {
    m_CanvasGroup->SetAlpha(shown ? 1 : 0);
    m_CanvasGroup->Solid = m_CanvasGroup->Usable = shown;
}

void PrivacyViewController::Confirm() {
    // Stored before the sound starts, so the acceptance holds even if the scene ends while it
    // plays.
    BaseProfile::StoreValue(true, kConfirmedKey);
    ShowPanel(false);
    Start(BehaviorOnAccept());
}

void PrivacyViewController::OpenLink() {
    if (!m_Link.empty()) Device::OpenLink(m_Link);
}

void PrivacyViewController::MuteMusic() { SoundManager::instance().SetMusicMuted(true); }
void PrivacyViewController::UnmuteMusic() { SoundManager::instance().SetMusicMuted(false); }

void PrivacyViewController::OnStart() {
    // Before the benchmark has run, the panel steps aside without storing anything, so a later
    // start asks again. Leaving here also comes before the music and the back buttons are touched.
    if (BaseProfile::ResolveValue(kConfirmedKey, false) || !Game::GlobalComponent::PerformanceDetecting::Detected()) {
        return Host().SetActive(false);
    }
    MuteMusic();
    ShowPanel(true);
    BackButton::ChangeBackButtonsStatus(false);
}

void PrivacyViewController::OnDestroy() {
    if (!SoundManager::instance().MusicMuted()) return;
    UnmuteMusic();
    BackButton::ChangeBackButtonsStatus(true);
}

Routine PrivacyViewController::BehaviorOnAccept() {
    // The panel's own position is in pixels, far from anyone's ears.
    const auto ears = Scenes::Find<Ears>();
    SoundManager::PlaySoundAtPosition(m_AcceptSound, ears ? ears->Host().Position() : kZero,
                                      SoundManager::SoundType::Sound);
    // Waits for the clip's length in real time, so that the music does not return over it.
    co_await RealSeconds(m_AcceptSound->Seconds());
    UnmuteMusic();
    BackButton::ChangeBackButtonsStatus(true);
    Host().SetActive(false);
}
