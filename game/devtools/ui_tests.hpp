#pragma once

#include "engine/engine.hpp"

namespace engine {
class Label;
}

// Panels that try the interface out: a stream of log lines and spinning elements, and a training step that shows
// only its own elements.

namespace Game::Devtools {

/// The interface states of training steps, as the training data names them.
enum class StateUI { Move, Attack, SuperKick, JosticAim, JosticMove };

/// Writes a log line each second and spins two elements, while its switches are on.
class TestUI final : public engine::Component {
public:
    static void Describe(engine::Type<TestUI>& type);

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

    engine::Ref<engine::Object> UIObject;
    engine::Ref<engine::Object> UIObjectOnCanvas;
    bool work = false;
    bool rotate = false;
    bool rotateCanvas = false;
    float timer = 0;

private:
    void OnFrame() override;
};

/// A button on the overlay that starts the aiming step of the training interface.
class TestUImanagers final : public engine::Component {
public:
    static void Describe(engine::Type<TestUImanagers>& type);
};

/// Shows only the interface elements of one training step, having noted which elements were shown at first.
class TrainingUIManager final : public engine::Component {
public:
    struct UIGroup {
        static void Describe(engine::Type<UIGroup>& type);

        StateUI State = StateUI::Move;
        std::vector<engine::Ref<engine::Object>> UIElement;
    };
    struct UIElementState {
        static void Describe(engine::Type<UIElementState>& type);

        std::string nameObj;
        bool isActiv = false;
    };

    static void Describe(engine::Type<TrainingUIManager>& type);
    /// Searches the scene once when none has registered.
    static engine::Ref<TrainingUIManager> Instance();

    void StartTrainig(StateUI state);
    /// Hides the pictures of the whole interface and shows these elements with everything above them.
    void ShowAllExcept(const std::vector<engine::Ref<engine::Object>>& elements);
    void SaveDefaultUI();
    void SetDefaultUI() {}

    std::vector<engine::Ref<engine::Object>> allElments;
    engine::Ref<engine::Object> Canvas;
    std::vector<UIGroup> uiGroup;
    engine::Ref<engine::Object> UiPrefab;
    std::string str;
    std::vector<engine::Ref<engine::Object>> allUIObj;
    std::vector<engine::Ref<engine::Object>> originalUI;
    std::vector<UIElementState> defaultUI;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void CollectInterface();

    static inline engine::PerRun<engine::Ref<TrainingUIManager>> instance;
};

namespace UITemplate {

/// A log for the interface's templates, into one label when it has one.
class Debug {
public:
    static void Describe(engine::Type<Debug>& type);

    static void LogMessage(const std::string& message);
    static void Log(const std::string& /*message*/) {}
    static void InitLog() {}
    static void LogFormat(const std::string& /*format*/) {}

    static engine::Ref<engine::Label>& logText() { return *text; }

private:
    static inline engine::PerRun<engine::Ref<engine::Label>> text;
};

}  // namespace UITemplate
}  // namespace Game::Devtools
