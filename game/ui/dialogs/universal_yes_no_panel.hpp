#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Label;
class PushButton;
class Sprite;
}  // namespace engine

namespace Game::UI {

/// The one confirmation dialog. It pauses a running game while it is shown.
class UniversalYesNoPanel final : public engine::Component {
public:
    using Action = std::function<void()>;

    static void Describe(engine::Type<UniversalYesNoPanel>& type);
    static engine::Ref<UniversalYesNoPanel> Instance() { return Service<UniversalYesNoPanel>::Registered(); }

    /// Replaces an offer that is still shown. The actions may be empty, and run while the game is still paused.
    void DisplayOffer(const std::optional<std::string>& header, const std::string& message, Action yesAction,
                      Action noAction = {}, bool disableYesButton = false);
    void DisplayOffer(const std::string& message, Action yesAction) {
        DisplayOffer(std::nullopt, message, std::move(yesAction));
    }
    /// Tells the player something that asks no choice: the dialog shows its confirm button alone, as "OK". The
    /// action runs when the player has read it.
    void DisplayNotice(const std::string& header, const std::string& message, Action readAction = {});

    void YesClick() { Answer(currentYesAction); }
    void NoClick() { Answer(currentNoAction); }
    void HidePanel();

    void SetAdsOrMoneySprites() { ShowOnYesButton(ShowAdsSprite); }
    void SetDefaultSprites() { ShowOnYesButton(yesSprite); }

    engine::Ref<engine::Object> Content;
    engine::Ref<engine::Object> HeaderContent;
    engine::Ref<engine::Label> HeaderText;
    engine::Ref<engine::Label> MessageText;
    engine::Ref<engine::PushButton> YesButton;
    engine::Ref<engine::PushButton> NoButton;
    engine::Ref<engine::Sprite> yesSprite;
    engine::Ref<engine::Sprite> ShowAdsSprite;

private:
    void OnCreate() override { Service<UniversalYesNoPanel>::Register(this); }

    void Answer(Action action);
    void ShowOnYesButton(engine::Ref<engine::Sprite> sprite);
    /// The text table's key of the yes button's word.
    void SayOnYesButton(const char* key);

    Action currentYesAction;
    Action currentNoAction;
    /// This dialog paused the game, and must resume it.
    bool timeWasFrozen = false;
};

}  // namespace Game::UI
