/*
 * Fills and shows a confirmation dialog and keeps the two actions until an answer comes. Answering
 * runs the matching action and then hides the panel, which resumes the game only if this dialog
 * paused it.
 */
#include "game/ui/dialogs/universal_yes_no_panel.hpp"

#include "engine/ui/ui.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/ui/localization/localized_elements.hpp"

using namespace engine;

namespace Game::UI {

DESCRIBE(UniversalYesNoPanel) {
    FIELDS(Content, HeaderContent, HeaderText, MessageText, YesButton, NoButton, yesSprite, ShowAdsSprite);
    METHODS(YesClick, NoClick, HidePanel, SetAdsOrMoneySprites, SetDefaultSprites);
}

void UniversalYesNoPanel::DisplayOffer(const std::optional<std::string>& header, const std::string& message,
                                       Action yesAction, Action noAction, bool disableYesButton) {
    Content->SetActive(true);
    HeaderContent->SetActive(header.has_value());
    if (header) HeaderText->SetText(*header);
    MessageText->SetText(message);
    currentYesAction = std::move(yesAction);
    currentNoAction = std::move(noAction);
    YesButton->SetUsable(!disableYesButton);
    SayOnYesButton("Yes");
    NoButton->Host().SetActive(true);

    // A pause made elsewhere leaves timeWasFrozen false, so closing will not end it. When an offer
    // replaces one that paused the game, the flag stays true and the resume is still owed.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFrozen = true;
}

void UniversalYesNoPanel::DisplayNotice(const std::string& header, const std::string& message, Action readAction) {
    DisplayOffer(header, message, std::move(readAction));
    // Must follow DisplayOffer, which sets the word to "Yes" and shows the no button again.
    SayOnYesButton("OK");
    NoButton->Host().SetActive(false);
}

void UniversalYesNoPanel::Answer(Action action) {
    // The action is a copy, so it stays whole even if it calls HidePanel, which empties the stored
    // ones.
    if (action) action();
    HidePanel();
}

void UniversalYesNoPanel::HidePanel() {
    // The exchange clears the flag, so hiding twice resumes only once.
    if (std::exchange(timeWasFrozen, false)) GameplayUtils::ResumeGame();
    Content->SetActive(false);
    currentYesAction = currentNoAction = {};
}

void UniversalYesNoPanel::ShowOnYesButton(Ref<Sprite> sprite) {
    YesButton->Host().FindChild("Icon")->Find<Picture>()->SetArt(sprite);
}

void UniversalYesNoPanel::SayOnYesButton(const char* key) {
    YesButton->Host().FindChild("Label")->Find<LocalizationText>()->key = key;
}

}  // namespace Game::UI
