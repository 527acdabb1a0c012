#pragma once

#include "game/foundation/services/service.hpp"

class MenuPanelManager;
namespace engine {
class Animator;
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace Game::DialogSystem {

/// A conversation, as the quest data holds it in JSON.
struct Dialog {
    /// One line. The actor "--" is the narrator.
    struct DialogReplica {
        static void Describe(engine::Type<DialogReplica>& type);

        std::string Actor;
        std::string Replica;
    };

    static void Describe(engine::Type<Dialog>& type);
    /// Throws for a text that is not such a record.
    static Dialog Parse(const std::string& json);

    std::string DialogName;
    bool SaveDialog = false;
    std::vector<DialogReplica> Replics;
};

/// Types dialogs out on a panel, one after another, while the game stands still.
class DialogManager final : public engine::Component {
public:
    static void Describe(engine::Type<DialogManager>& type);
    static engine::Ref<DialogManager> Instance();

    void StartDialog(const std::string& json) { StartDialog(Dialog::Parse(json)); }
    void StartDialog(int index) { StartDialog(Dialogs.at(index)); }
    /// Ignores a dialog whose name is queued already.
    void StartDialog(const Dialog& dialog);
    /// The player's tap: completes the line, or goes on from a complete one.
    void Continue() { (replicaFinished ? nextLeprica : finishTyping) = true; }
    void ExitFromDialog();
    bool Playing() const { return !dialogsStash.empty(); }

    /// Adds `ExportedDialog` to `Dialogs`.
    void ExportDialog();
    /// Takes the marked dialogs out of `Dialogs`.
    void SaveCheckedDialogsAsJson();

    std::vector<Dialog> Dialogs;
    std::string ExportedDialog;
    // The inspector's buttons.
    bool SaveCheckedDialogs = false;
    bool ExportDialogInList = false;
    /// The narrator's picture, then everybody else's.
    std::vector<engine::Ref<engine::Sprite>> icons;
    engine::Ref<engine::Picture> icon;
    engine::Ref<engine::Label> DialogText;
    engine::Ref<engine::Label> ActorText;
    engine::Ref<engine::Animator> DialogPanel;
    engine::Ref<MenuPanelManager> MenuManager;

private:
    void OnCreate() override { Service<DialogManager>::Register(this); }

    engine::Routine Play(Dialog dialog);
    engine::Routine TypeLine(Dialog::DialogReplica line);

    bool finishTyping = false;
    bool nextLeprica = false;
    bool replicaFinished = false;
    engine::Ref<engine::Animator> panelBeforeDialog;
    /// The first is playing.
    std::deque<Dialog> dialogsStash;
    engine::RoutineHandle typing;
};

}  // namespace Game::DialogSystem
