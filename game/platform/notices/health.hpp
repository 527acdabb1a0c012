#pragma once

#include "engine/engine.hpp"

/// Shows the health notice where the store channel asks for it, sets the channel's language, and goes on.
class Health final : public engine::Component {
public:
    static void Describe(engine::Type<Health>& type);

    /// Every run passes through the notice, whichever scene the pack begins with.
    static void Initialize();

    engine::Ref<engine::Object> health;
    std::string Scene = "Init";
    /// The privacy policy in the game, while it is open.
    engine::Ref<engine::Object> policyPage;

private:
    static constexpr float kNoticeSeconds = 3;

    void OnStart() override;
    // The notice waits while the player reads the privacy policy that it opened.
    void DownHealth();
};

/// The privacy policy's three buttons.
class PrivacyPolicyManager final : public engine::Component {
public:
    static void Describe(engine::Type<PrivacyPolicyManager>& type);

    /// Without a page on the web, the policy shows in the game.
    void ShowPrivatePolicyClicked();
    void AcceptButtonClicked();
    void LoadMainScene();
    void CloseButtonClicked();

    std::string privacyPolicyAcceptedKey = "PrivacyPolicyAcceptedKey";
    std::string mainSceneName = "Menu";
    std::string policyLink;
    engine::Ref<engine::Object> policyPage;

private:
    static constexpr int kFirstVersionThatStepsBack = 26;
};
