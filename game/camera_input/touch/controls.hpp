#pragma once

#include "game/camera_input/input/input_filter.hpp"
#include "game/camera_input/input/input_slots.hpp"
#include "game/camera_input/touch/touch_processor.hpp"

namespace engine {
class Sprite;
}

namespace Game::Character::Touch {

enum class ControlType { None, Stick, CameraPanel, Button, Zoom, Rotate, Pan };
enum class ControlSide { Left, Right, Arbitrary };

/// A control of the touch layer: a spot of the screen that turns the shared finger slots into a value that
/// `MobileControls` answers by name. Its registry updates and draws it.
class BaseControl : public engine::Component {
public:
    static void Describe(engine::Type<BaseControl>& type);

    virtual ControlType Type() const { return ControlType::None; }
    virtual void Init(TouchProcessor& processor);
    virtual engine::Json SerializeJSON() const;
    /// Reads an entry of a layout. A missing value throws, except where a kind says otherwise.
    virtual void DeserializeJSON(const engine::Json& entry);
    virtual void GameUpdate() {}
    /// In a pass of the developer overlay.
    virtual void Draw() {}
    virtual engine::Vec2 GetInputAxis() const { return {}; }
    /// Whether the controls after this one skip this frame.
    virtual bool AbortUpdateOtherControls() const { return false; }
    virtual void DetectTouches() {}
    virtual void OnTouchDown() {}
    virtual void OnTouchUp() {}

    /// Whether it answers to this name.
    bool Answers(std::string_view key) const { return InputKey0 == key || InputKey1 == key; }
    /// Pixels from the top left, as `Position` and `Size` are fractions of the screen from there.
    engine::Rect GuiRect() const;
    /// Whether a point in pixels from the bottom left lies on it.
    bool Contains(engine::Vec2 point) const;

    engine::Vec2 Position;
    engine::Vec2 Size;
    bool PreserveTextureRatio = true;
    ControlSide Side = ControlSide::Left;
    /// Switched off while a button is held.
    InputGroup DisableInputGroup = InputGroup::None;
    /// The claimed finger slots, -1 for none.
    int TouchIndex = -1;
    int TouchIndexAux = -1;
    std::string InputKey0;
    std::string InputKey1;
    bool HideGUI = false;
    int Priority = 1;
    float OperationTimer = 0;
    bool Active = false;
    bool Operating = false;
    int Operations = 0;

protected:
    TouchProcessor& Touches() const;
    /// The claimed slot, or none while it is not claimed.
    SimTouch* Claimed(int index) const;
    /// Draws the labelled box of a gesture area.
    void DrawArea(std::string_view label) const;
    /// A picture of the pack's folder of touch pictures, or none.
    static engine::Ref<engine::Sprite> LoadTexture(const std::string& name);

private:
    TouchProcessor* processor = nullptr;
};

/// A control that claims a finger by the half of the screen where it went down.
class SidedControl : public BaseControl {
public:
    static void Describe(engine::Type<SidedControl>& type);

    void DetectTouches() override;
    engine::Vec2 GetInputAxis() const override { return input; }

protected:
    engine::Vec2 input;

private:
    bool OnSide(engine::Vec2 start) const;
};

/// A thumb stick that appears where the finger lands. Its response is quadratic and reaches 1 at the ring's edge.
class Stick final : public SidedControl {
public:
    static void Describe(engine::Type<Stick>& type);

    ControlType Type() const override { return ControlType::Stick; }
    void Init(TouchProcessor& processor) override;
    engine::Json SerializeJSON() const override;
    void DeserializeJSON(const engine::Json& entry) override;
    void GameUpdate() override;
    void Draw() override;

    /// Pixels.
    float CircleSize = 160;
    float HitSize = 32;
    /// Below 1, a push turns towards straight up.
    float Sensitivity = 1;
    std::string MoveControlsCircle;
    std::string MoveControlsHit;

private:
    /// How far the knob may go from the middle.
    float Reach() const { return CircleSize / 2 - HitSize / 2; }
    void LoadTextures();

    engine::Vec2 knob;
    engine::Ref<engine::Sprite> circleTexture;
    engine::Ref<engine::Sprite> hitTexture;
};

/// A pad that turns the movement of its finger into a smoothed look.
class CameraPanel final : public SidedControl {
public:
    static void Describe(engine::Type<CameraPanel>& type);

    ControlType Type() const override { return ControlType::CameraPanel; }
    engine::Json SerializeJSON() const override;
    void DeserializeJSON(const engine::Json& entry) override;
    void GameUpdate() override;

    engine::Vec2 Sensitivity{0.5f, 0.5f};

private:
    InputFilter filter{10, 0.5f};
};

/// A button pressed by a finger that lands on it.
class Button final : public BaseControl {
public:
    static void Describe(engine::Type<Button>& type);

    enum class ButtonState { Pressed, Begin, End, None };

    ControlType Type() const override { return ControlType::Button; }
    void Init(TouchProcessor& processor) override;
    engine::Json SerializeJSON() const override;
    void DeserializeJSON(const engine::Json& entry) override;
    void GameUpdate() override;
    void Draw() override;
    void OnTouchDown() override;
    void OnTouchUp() override;

    void Press();
    void Reset();
    bool IsPressed() const { return pressed; }
    void LoadTextures();

    /// Each landing flips it, and it stays so when the finger lifts.
    bool Toggle = false;
    /// A finger held longer than `HoldTimeout` ends without a release.
    bool HoldDrag = false;
    /// A finger that drags off its landing point gives the button up.
    bool InvalidateOnDrag = false;
    float HoldTimeout = 0.3f;
    std::string TextureDefault;
    std::string TexturePressed;
    ButtonState State = ButtonState::None;

private:
    void Land(int slot, const SimTouch& touch);
    void Follow(const SimTouch& touch);
    void Release();

    bool pressed = false;
    engine::Vec2 startPoint;
    engine::Ref<engine::Sprite> defaultTexture;
    engine::Ref<engine::Sprite> pressedTexture;
};

/// A control that takes two fingers landing on it.
class TwoFingerControl : public BaseControl {
public:
    static void Describe(engine::Type<TwoFingerControl>& type);

    void DetectTouches() override;

protected:
    /// Both claimed slots, or none while either is missing or invalid.
    std::optional<std::pair<SimTouch*, SimTouch*>> Pair() const;
    void ReleaseClaims();
};

/// Pinching two fingers.
class Zoom final : public TwoFingerControl {
public:
    static void Describe(engine::Type<Zoom>& type);

    ControlType Type() const override { return ControlType::Zoom; }
    engine::Json SerializeJSON() const override;
    void DeserializeJSON(const engine::Json& entry) override;
    void DetectTouches() override;
    void GameUpdate() override;
    void Draw() override { DrawArea("Zoom area"); }

    /// Positive while the fingers close.
    float ZoomDelta = 0;
    float Sensitivity = 1;
    bool ReverseZoom = false;

private:
    float lastDistance = 0;
};

/// Turning two fingers about each other.
class Rotate final : public TwoFingerControl {
public:
    static void Describe(engine::Type<Rotate>& type);

    ControlType Type() const override { return ControlType::Rotate; }
    engine::Json SerializeJSON() const override;
    void DeserializeJSON(const engine::Json& entry) override;
    void GameUpdate() override;
    void Draw() override { DrawArea("Rotate area"); }

    float RotateAngle = 0;
    float Sensitivity = 1;

private:
    std::optional<engine::Vec2> lastDirection;
};

/// Dragging one finger, or two together.
class Pan final : public BaseControl {
public:
    static void Describe(engine::Type<Pan>& type);

    ControlType Type() const override { return ControlType::Pan; }
    engine::Json SerializeJSON() const override;
    void DeserializeJSON(const engine::Json& entry) override;
    void DetectTouches() override;
    void GameUpdate() override;
    void Draw() override { DrawArea("Pan area"); }

    /// Pixels from the bottom left.
    engine::Vec2 PanPosition;
    float Sensitivity = 1;
    /// Whether two fingers dragged the same way pan.
    bool DoublePan = true;

private:
    void Clear();
    void Follow(int slot);
    void FollowTogether(const SimTouch& first, const SimTouch& second);
    void Count(int fingers);

    /// Drops the claim of a finger that lifted; a claimed finger that goes on, or none.
    SimTouch* Held(int& claim) const;

    /// The slot that the position follows, or -1.
    int followed = -1;
    /// Keeps the position where it was when the first finger lifts and the second goes on.
    engine::Vec2 offset;
    std::array<engine::Vec2, 2> anchors{};
    float blockedFor = 0;
};

}  // namespace Game::Character::Touch
