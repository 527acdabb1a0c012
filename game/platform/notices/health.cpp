/*
 * Diverts each run to the notice scene once the first scene has loaded, where `Health` sets the
 * language by channel and then moves on to `Scene`, at once or after the notice. The policy's
 * buttons work beside it: they open the policy, store its acceptance and load the main scene, or
 * leave the game.
 */
#include "game/platform/notices/health.hpp"

#include "engine/os/activity.hpp"
#include "engine/os/device.hpp"
#include "engine/os/preferences.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/platform/bridge/constant.hpp"

using namespace engine;

namespace {

constexpr const char* kNoticeScene = "PrivacyPolicy";

}  // namespace

DESCRIBE(Health) { FIELDS(health, Scene, policyPage); }

void Health::Initialize() {
    // A pack without the notice scene stays where it began, and a run that already begins there
    // does not load it twice.
    if (Scenes::Active() != kNoticeScene && Scenes::Exists(kNoticeScene)) Scenes::Load(kNoticeScene);
}

void Health::OnStart() {
    const std::string channel = Constant::Instance()->getChannel();
    // "xiaomi" gets the notice in Chinese, "hwedu" gets Chinese without the notice, and "overseas"
    // gets English without it.
    const bool shown = channel != "none" && channel != "overseas" && channel != "hwedu";
    LocalizationManager::GetInstance().setLang(channel == "overseas" ? LocalizationManager::english
                                                                     : LocalizationManager::chinese);
    health->SetActive(shown);
    shown ? After(kNoticeSeconds, &Health::DownHealth) : Scenes::Load(Scene);
}

void Health::DownHealth() {
    // The page is looked at only when the timer ends: if it is open at 3 seconds, the next look is
    // at 6, even if it was closed at 4.
    if (policyPage && policyPage->Active()) return void(After(kNoticeSeconds, &Health::DownHealth));
    Scenes::LoadGradually(Scene);
}

namespace {

const PhaseWork kStartUp(Phase::FirstSceneLoaded, "health notice", Health::Initialize);

}  // namespace

DESCRIBE(PrivacyPolicyManager) {
    FIELDS(privacyPolicyAcceptedKey, mainSceneName, policyLink, policyPage);
    METHODS(ShowPrivatePolicyClicked, AcceptButtonClicked, CloseButtonClicked);
}

void PrivacyPolicyManager::ShowPrivatePolicyClicked() {
    if (!policyLink.empty()) return Device::OpenLink(policyLink);
    if (policyPage) policyPage->SetActive(true);
}

void PrivacyPolicyManager::AcceptButtonClicked() {
    Preferences::SetInt(privacyPolicyAcceptedKey, 1);
    LoadMainScene();
}

void PrivacyPolicyManager::LoadMainScene() { Scenes::Load(mainSceneName); }

void PrivacyPolicyManager::CloseButtonClicked() {
    Activity* activity = Activity::Current();
    // Without an activity, or below version 26, the game quits; otherwise it only goes to the
    // background and the run continues.
    activity && activity->PlatformVersion() >= kFirstVersionThatStepsBack ? activity->MoveToBack() : Run::RequestQuit();
}
