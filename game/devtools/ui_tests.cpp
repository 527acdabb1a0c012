/*
 * Tries out the interface in three separate ways. TestUI writes log lines and turns elements from
 * its frame step. A button on the overlay, drawn while the scene holds a TestUImanagers, asks
 * TrainingUIManager for the aiming step; that manager lists the objects under its canvas, switches
 * off their pictures and activates the elements of the groups for that step. The template log
 * appends text to one shared label.
 */
#include "game/devtools/ui_tests.hpp"

#include <fstream>

#include "engine/dev/dev_gui.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "game/ui/log/in_game_log_manager.hpp"

using namespace engine;

namespace Game::Devtools {
namespace {

constexpr float kLinePeriod = 1;
constexpr float kElementTurn = 15;
constexpr float kCanvasElementTurn = 10;

void Turn(Object& element, float degrees) {
    element.SetLocalRotation(element.LocalRotation() * AboutAxis(kForward, degrees));
}

}  // namespace

DESCRIBE(TestUI) {
    FIELDS(UIObject, UIObjectOnCanvas, work, rotate, rotateCanvas, timer);
    METHODS(Work, Rotate, RotateCanvas);
}

void TestUI::OnFrame() {
    if (!Run::Developer()) return;
    // The timer also runs down while work is off, so switching it on after a pause writes a line
    // on the next frame. After each line it starts again from one second.
    if (timer <= 0 && work) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Gems, "geeeeems");
        timer = kLinePeriod;
    } else {
        timer -= Time::Delta();
    }
    // The turn is a fixed angle per frame, whatever the frame's length: at 60 frames a second, 15
    // degrees make 900 a second.
    if (rotate && UIObject) Turn(*UIObject, kElementTurn);
    if (rotateCanvas && UIObjectOnCanvas) Turn(*UIObjectOnCanvas, kCanvasElementTurn);
}

REGISTER_TYPE(TestUImanagers);

namespace {

/// From the top left of the screen, as the button was laid out.
constexpr Rect kTestButton{300, 302, 50, 30};

void DrawTestButtons() {
    if (Scenes::FindAll<TestUImanagers>().empty()) return;
    if (DevGui::Button(DevGui::FromTop(kTestButton.Min(), kTestButton.Size()), "Test UI"))
        TrainingUIManager::Instance()->StartTrainig(StateUI::JosticAim);
}

const DevGui::Panel kTestButtons("interface tests", &DrawTestButtons);

constexpr const char* kDefaultsFile = R"(Z:\TestFile.txt)";
constexpr const char* kInterfaceTag = "UI";

// Lists the object itself first, then each child followed by its own descendants.
void CollectUnder(Object& object, std::vector<Ref<Object>>& into) {
    into.push_back(&object);
    for (const std::unique_ptr<Object>& child : object.ChildList()) CollectUnder(*child, into);
}

}  // namespace

DESCRIBE(TrainingUIManager::UIGroup) { FIELDS(State, UIElement); }
DESCRIBE(TrainingUIManager::UIElementState) { FIELDS(nameObj, isActiv); }

DESCRIBE(TrainingUIManager) {
    FIELDS(allElments, Canvas, uiGroup, UiPrefab, str);
    STATE(allUIObj, originalUI, defaultUI);
    METHODS(SaveDefaultUI, SetDefaultUI);
    type.Method(
        "StartTrainig", +[](TrainingUIManager& self, StateUI state) { self.StartTrainig(state); });
}

Ref<TrainingUIManager> TrainingUIManager::Instance() {
    if (!*instance) *instance = Scenes::Find<TrainingUIManager>();
    return *instance;
}

void TrainingUIManager::OnCreate() {
    *instance = this;
    // The first object with the tag is taken, or none when the tag is not in use.
    const std::vector<Ref<Object>> tagged = Scenes::FindTagged(kInterfaceTag);
    UiPrefab = tagged.empty() ? nullptr : tagged.front();
    // This order matters: originalUI copies the list collected here, and SaveDefaultUI walks it.
    CollectInterface();
    originalUI = allUIObj;
    SaveDefaultUI();
}

void TrainingUIManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so another manager that has
    // registered since stays reachable.
    if (*instance == Ref<TrainingUIManager>(this)) *instance = nullptr;
}

void TrainingUIManager::CollectInterface() {
    allUIObj.clear();
    if (Canvas) CollectUnder(*Canvas, allUIObj);
}

void TrainingUIManager::SaveDefaultUI() {
    std::string records;
    for (const Ref<Object>& element : allUIObj) {
        defaultUI.push_back({element->Name(), element->Active()});
        // One record reads like "Panel:True ", with a space as the separator.
        records += fmt::format("{}:{} ", element->Name(), element->Active() ? "True" : "False");
    }
#ifdef _WIN32
    // The temporary stream closes at the end of the statement. If the file cannot be opened, the
    // text is dropped without an exception.
    std::ofstream(kDefaultsFile) << records;
#else
    // The records go to a drive that only Windows has; elsewhere they stay in `defaultUI` alone.
    static_cast<void>(kDefaultsFile);
#endif
}

void TrainingUIManager::StartTrainig(StateUI state) {
    for (const UIGroup& group : uiGroup) {
        // Several groups may carry the same state; each match runs the whole hiding pass again.
        if (group.State == state) ShowAllExcept(group.UIElement);
    }
}

void TrainingUIManager::ShowAllExcept(const std::vector<Ref<Object>>& elements) {
    // Collected anew so that objects added under the canvas since creation are included. Without a
    // canvas the list is empty and no picture is switched off.
    CollectInterface();
    for (const Ref<Object>& element : allUIObj) {
        if (const Ref<Picture> picture = element->Find<Picture>()) picture->SetEnabled(false);
    }
    for (const Ref<Object>& element : elements) {
        // Climbs until there is no parent, so that no ancestor of the element is left inactive.
        for (Ref<Object> shown = element; shown; shown = shown->Parent()) shown->SetActive(true);
    }
}

DESCRIBE(UITemplate::Debug) { METHODS(LogMessage, Log, InitLog, LogFormat); }

void UITemplate::Debug::LogMessage(const std::string& message) {
    // The line break comes before the message, so earlier text stays above it. Without a label the
    // message is dropped.
    if (const Ref<Label>& label = logText()) label->SetText(label->Text() + "\n" + message);
}

}  // namespace Game::Devtools
