/*
 * Queues dialogs and types them out one at a time, with the time scale at 0 while one runs.
 * StartDialog appends to the queue and starts Play only if the queue was empty; Play opens the
 * panel and runs TypeLine for each line, which Continue steers through shared flags.
 * ExitFromDialog ends the current dialog, whether Play has reached its end or a call cuts it
 * short, and starts the next.
 */
#include "game/missions/dialogs/dialog_manager.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/profile/quilo_serializier.hpp"
#include "game/ui/panels/menu_panel_manager.hpp"

using namespace engine;

namespace Game::DialogSystem {
namespace {

constexpr const char* kNarrator = "--";

bool HoldsName(const auto& dialogs, const std::string& name) {
    return std::any_of(dialogs.begin(), dialogs.end(), [&](const Dialog& dialog) { return dialog.DialogName == name; });
}

}  // namespace

DESCRIBE(Dialog::DialogReplica) { FIELDS(Actor, Replica); }

DESCRIBE(Dialog) { FIELDS(DialogName, SaveDialog, Replics); }

Dialog Dialog::Parse(const std::string& json) {
    return GlobalComponent::QuiloSerializier::JSONDeserialize<Dialog>(json);
}

DESCRIBE(DialogManager) {
    FIELDS(Dialogs, ExportedDialog, SaveCheckedDialogs, ExportDialogInList, icons, icon, DialogText, ActorText,
           DialogPanel, MenuManager);
    GETTERS(Playing);
    METHODS(Continue, ExitFromDialog, ExportDialog, SaveCheckedDialogsAsJson);
    type.Method(
        "StartDialog", +[](DialogManager& self, int index) { self.StartDialog(index); });
}

Ref<DialogManager> DialogManager::Instance() {
    return Service<DialogManager>::Required("DialogController is not initialized");
}

void DialogManager::StartDialog(const Dialog& dialog) {
    if (dialog.Replics.empty()) throw Error("the dialog \"{}\" has no line", dialog.DialogName);
    if (HoldsName(dialogsStash, dialog.DialogName)) return;
    dialogsStash.push_back(dialog);
    if (dialogsStash.size() == 1) typing = Start(Play(dialog));
}

// The dialog comes by value because the routine outlives the StartDialog call, whose argument may
// be a temporary parsed from JSON.
Routine DialogManager::Play(Dialog dialog) {
    Time::SetScale(0);
    panelBeforeDialog = MenuManager->GetCurrentPanel();
    MenuManager->OpenPanel(DialogPanel);
    for (const Dialog::DialogReplica& line : dialog.Replics) co_await TypeLine(line);
    ExitFromDialog();
}

Routine DialogManager::TypeLine(Dialog::DialogReplica line) {
    // Cleared for each line, so that a tap meant for the previous one cannot skip this one.
    finishTyping = nextLeprica = replicaFinished = false;
    ActorText->SetText(line.Actor);
    icon->SetArt(icons.at(line.Actor == kNarrator ? 0 : 1));
    // Code points, not bytes, so that a prefix never cuts an encoded character in half. "Hey"
    // shows as "H", then "He"; the full text is set after the loop.
    const std::u32string letters = CodePoints(line.Replica);
    for (std::size_t shown = 1; shown < letters.size() && !finishTyping; ++shown) {
        DialogText->SetText(ToUtf8(letters.substr(0, shown)));
        co_await EndOfFrame();
    }
    DialogText->SetText(line.Replica);
    replicaFinished = true;
    while (!nextLeprica) co_await EndOfFrame();
    DialogText->SetText("");
}

void DialogManager::ExitFromDialog() {
    if (!Playing()) return;
    // The old panel comes back before the next Play starts, because Play remembers the current
    // panel and would otherwise remember the dialog panel itself.
    panelBeforeDialog ? MenuManager->OpenPanel(panelBeforeDialog) : MenuManager->ClosePanel(DialogPanel);
    Time::SetScale(1);
    typing.Stop();
    dialogsStash.pop_front();
    if (Playing()) typing = Start(Play(dialogsStash.front()));
}

void DialogManager::ExportDialog() {
    if (ExportedDialog.empty()) return;
    // A text that does not parse throws here, before the clear below, so it stays in
    // ExportedDialog.
    const Dialog dialog = Dialog::Parse(ExportedDialog);
    if (HoldsName(Dialogs, dialog.DialogName)) {
        Log::Info("Dialog {} already exists in list.", dialog.DialogName);
    } else {
        Dialogs.push_back(dialog);
        Log::Info("{} added in list.", dialog.DialogName);
    }
    ExportedDialog.clear();
}

void DialogManager::SaveCheckedDialogsAsJson() {
    std::erase_if(Dialogs, [](const Dialog& dialog) { return dialog.SaveDialog; });
}

}  // namespace Game::DialogSystem
