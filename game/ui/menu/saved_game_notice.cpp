/*
 * On start, asks Preferences for a save file that was set aside and, if there is one, shows a
 * notice with its path. Pop-ups that are already open are hidden first and handed to the notice's
 * callback, which brings them back.
 */
#include "game/ui/menu/saved_game_notice.hpp"

#include "engine/os/preferences.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/ui/dialogs/universal_yes_no_panel.hpp"

using namespace engine;

DESCRIBE(SavedGameNotice) { FIELDS(Held); }

void SavedGameNotice::OnStart() {
    const auto dialog = Game::UI::UniversalYesNoPanel::Instance();
    // Checked before TakeSetAside, so that the record is not taken when there is no dialog to show
    // it.
    if (!dialog) return;
    const std::optional<Preferences::SetAsideFile> aside = Preferences::TakeSetAside();
    if (!aside) return;
    const std::string next = aside->kept > 0 ? Spoken("能读出的部分已保留，其余重新开始。",
                                                      "What could still be read is kept; the rest begins anew.")
                                             : Spoken("将开始新游戏。", "A new game begins.");
    // Holds just the pop-ups that were active, so that those already closed are not opened
    // afterwards.
    std::vector<Ref<Object>> held;
    for (const Ref<Object>& popup : Held) {
        if (!popup || !popup->Active()) continue;
        popup->SetActive(false);
        held.push_back(popup);
    }
    dialog->DisplayNotice(Spoken("存档", "Saved game"),
                          fmt::format(fmt::runtime(Spoken("无法读取存档。原文件保存在 {}。{}",
                                                          "The saved game could not be read. It is kept as {}. {}")),
                                      aside->path, next),
                          [held = std::move(held)] {
                              // The list is moved into the callback because it runs after OnStart
                              // has returned; a pop-up may have gone by then, hence the second
                              // check.
                              for (const Ref<Object>& popup : held)
                                  if (popup) popup->SetActive(true);
                          });
}
