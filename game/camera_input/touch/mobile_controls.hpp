#pragma once

#include "game/camera_input/touch/controls.hpp"

namespace Game::Character::Touch {

/// The registry of the touch controls on its object: it feeds them the fingers each frame, draws them in the
/// developer overlay, and answers for them by name. Layouts of controls are texts in the pack.
class MobileControls final : public engine::Component {
public:
    static void Describe(engine::Type<MobileControls>& type);

    enum class Layout { Empty, FPS, Orbit, RPG, RTS, ThirdPerson };

    /// Made below the camera rig when the scene has none.
    static engine::Ref<MobileControls> Instance();

    // By the name of a control; the first that answers to it counts, and a control of another kind reads as nothing.

    /// A stick's or a camera panel's x under its first name, y under its second.
    float GetAxis(std::string_view key) const;
    bool GetButton(std::string_view key) const;
    bool GetButtonDown(std::string_view key) const;
    bool GetButtonUp(std::string_view key) const;
    float GetZoom(std::string_view key) const;
    float GetRotation(std::string_view key) const;
    /// Only once the pan has gone on long enough to count.
    engine::Vec2 GetPan(std::string_view key) const;

    /// Replaces the controls with those of the layout's text; a missing or empty text changes nothing.
    void LoadLayout(Layout layout);
    void Deserialize(const engine::Json& layout);
    engine::Json Serialize() const;

    engine::Ref<Button> CreateButton(const std::string& name);
    engine::Ref<Zoom> CreateZoom(const std::string& name);
    engine::Ref<Rotate> CreateRotation(const std::string& name);
    engine::Ref<Pan> CreatePan(const std::string& name);
    /// Takes the place of the side's controls with a stick or a camera panel.
    engine::Ref<BaseControl> CreateMasterControl(const std::string& axis0, const std::string& axis1, ControlType type,
                                                 ControlSide side);
    void RemoveMasterControl(ControlSide side);
    void RemoveControl(engine::Ref<BaseControl> control);
    static void DuplicateButtonValues(Button& target, const Button& source);
    static void DuplicateBasicValues(BaseControl& target, const BaseControl& source);

    /// In the order in which they are updated, searched and saved.
    std::vector<engine::Ref<BaseControl>> Controls() const { return FindAll<BaseControl>(); }
    TouchProcessor& GetTouchProcessor();
    void Draw() const;

    int LeftPanelIndex = 0;
    int RightPanelIndex = 0;

private:
    void OnCreate() override { Initialise(); }
    void OnFrame() override;
    void Initialise();

    template <class T>
    engine::Ref<T> Add(const std::string& name);
    engine::Ref<BaseControl> AddOfType(ControlType type);
    template <class T>
    engine::Ref<T> First(std::string_view key) const;

    std::optional<TouchProcessor> processor;
};

}  // namespace Game::Character::Touch
