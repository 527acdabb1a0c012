#pragma once

#include "engine/engine.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace engine {
class PushButton;
}

namespace Game::GlobalComponent::HelpfulAds {

/// Shows a button that offers free money or gems, while an offer can be made.
class FreeMoneyManager : public engine::Component {
public:
    static void Describe(engine::Type<FreeMoneyManager>& type);

    virtual void ButtonClick();

    bool ByGems = false;
    engine::Ref<engine::Object> MoneyButton;

protected:
    virtual void ShowReadiness(bool ready) { MoneyButton->SetActive(ready); }

private:
    static constexpr float kRefreshSeconds = 1;

    void OnStep() override;
    void SlowUpdate();

    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kRefreshSeconds};
};

/// The same for a button that may grey out instead, and that goes off as soon as it is clicked.
class FreeMoneyManagerImproved final : public FreeMoneyManager {
public:
    static void Describe(engine::Type<FreeMoneyManagerImproved>& type);

    void ButtonClick() override;

    bool HideOnDeactivate = false;

private:
    void OnCreate() override;
    void ShowReadiness(bool ready) override;

    engine::Ref<engine::PushButton> button;
};

}  // namespace Game::GlobalComponent::HelpfulAds
