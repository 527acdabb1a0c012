#include "engine/os/activity.hpp"
#include "engine/os/device.hpp"
#include "engine/os/preferences.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/platform/bridge/constant.hpp"

using namespace engine;

namespace {

constexpr const char* kNoticeScene = "PrivacyPolicy";

/// Shows the health notice where the store channel asks for it, sets the channel's language, and goes on.
class Health final : public Component {
public:
    static void Describe(Type<Health>& type);

    /// Every run passes through the notice, whichever scene the pack begins with.
    static void Initialize() {
        if (Scenes::Active() != kNoticeScene && Scenes::Exists(kNoticeScene)) Scenes::Load(kNoticeScene);
    }

    Ref<Object> health;
    std::string Scene = "Init";
    /// The privacy policy in the game, while it is open.
    Ref<Object> policyPage;

private:
    static constexpr float kNoticeSeconds = 3;

    void OnStart() override {
        const std::string channel = Constant::Instance()->getChannel();
        const bool shown = channel != "none" && channel != "overseas" && channel != "hwedu";
        LocalizationManager::GetInstance().setLang(channel == "overseas" ? LocalizationManager::english
                                                                         : LocalizationManager::chinese);
        health->SetActive(shown);
        shown ? After(kNoticeSeconds, &Health::DownHealth) : Scenes::Load(Scene);
    }

    // The notice waits while the player reads the privacy policy that it opened.
    void DownHealth() {
        if (policyPage && policyPage->Active()) return void(After(kNoticeSeconds, &Health::DownHealth));
        Scenes::LoadGradually(Scene);
    }
};

DESCRIBE(Health) { FIELDS(health, Scene, policyPage); }

const PhaseWork kStartUp(Phase::FirstSceneLoaded, "health notice", Health::Initialize);

/// The privacy policy's three buttons.
class PrivacyPolicyManager final : public Component {
public:
    static void Describe(Type<PrivacyPolicyManager>& type);

    /// Without a page on the web, the policy shows in the game.
    void ShowPrivatePolicyClicked() {
        if (!policyLink.empty()) return Device::OpenLink(policyLink);
        if (policyPage) policyPage->SetActive(true);
    }

    void AcceptButtonClicked() {
        Preferences::SetInt(privacyPolicyAcceptedKey, 1);
        LoadMainScene();
    }

    void LoadMainScene() { Scenes::Load(mainSceneName); }

    void CloseButtonClicked() {
        Activity* activity = Activity::Current();
        activity && activity->PlatformVersion() >= kFirstVersionThatStepsBack ? activity->MoveToBack()
                                                                              : Run::RequestQuit();
    }

    std::string privacyPolicyAcceptedKey = "PrivacyPolicyAcceptedKey";
    std::string mainSceneName = "Menu";
    std::string policyLink;
    Ref<Object> policyPage;

private:
    static constexpr int kFirstVersionThatStepsBack = 26;
};

DESCRIBE(PrivacyPolicyManager) {
    FIELDS(privacyPolicyAcceptedKey, mainSceneName, policyLink, policyPage);
    METHODS(ShowPrivatePolicyClicked, AcceptButtonClicked, CloseButtonClicked);
}

}  // namespace
