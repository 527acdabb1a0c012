/*
 * Presses a button when a finger lands on it and follows that finger's slot until it ends, is lost
 * or strays too far. State tells what happened in the latest update, while `pressed` says whether
 * the button counts as down and can outlast the finger when Toggle is set. GameUpdate either looks
 * for a landing or follows the held slot, never both in one frame. Pressing and letting go also
 * switch the button's input group through the InputManager.
 */
#include "engine/dev/dev_gui.hpp"
#include "engine/ui/sprite.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/touch/controls.hpp"
#include "game/camera_input/touch/layout_entry.hpp"

using namespace engine;

namespace Game::Character::Touch {
namespace {

/// Pixels, squared, that a finger may wander from its landing point before a button that minds drags gives up.
constexpr float kDragSquared = 10;

/// The largest part of `area` that has the picture's shape, in its middle.
Rect Fitted(Rect area, const Sprite& picture) {
    const Vec2 size = picture.Size();
    // A picture without an area has no shape to keep and would divide by zero below.
    if (size.x <= 0 || size.y <= 0) return area;
    // The tighter side decides: a 200 by 200 picture in a 100 by 50 area gets 0.25, becomes 50 by
    // 50 and moves 25 to the right.
    const float scale = std::min(area.width / size.x, area.height / size.y);
    const Vec2 fitted = size * scale;
    return {area.x + (area.width - fitted.x) / 2, area.y + (area.height - fitted.y) / 2, fitted.x, fitted.y};
}

}  // namespace

DESCRIBE(Button) {
    FIELDS(Toggle, HoldDrag, InvalidateOnDrag, HoldTimeout, TextureDefault, TexturePressed);
    STATE(State);
    GETTERS(IsPressed);
    METHODS(Press, Reset);
}

void Button::Init(TouchProcessor& processor) {
    BaseControl::Init(processor);
    LoadTextures();
}

Json Button::SerializeJSON() const {
    Json entry = BaseControl::SerializeJSON();
    entry["Toggle"] = Toggle;
    entry["HoldDrag"] = HoldDrag;
    entry["HoldTimeout"] = HoldTimeout;
    entry["InvalidateOnDrag"] = InvalidateOnDrag;
    entry["TextureDefault"] = TextureDefault;
    entry["TexturePressed"] = TexturePressed;
    return entry;
}

void Button::DeserializeJSON(const Json& entry) {
    BaseControl::DeserializeJSON(entry);
    Toggle = Entry::Bool(entry, "Toggle");
    HoldDrag = Entry::Bool(entry, "HoldDrag");
    HoldTimeout = Entry::Float(entry, "HoldTimeout");
    // May be missing, which means false; the other keys throw when they are absent.
    const Json* invalidate = entry.Find("InvalidateOnDrag");
    InvalidateOnDrag = invalidate && invalidate->AsBool();
    TextureDefault = Entry::Text(entry, "TextureDefault");
    TexturePressed = Entry::Text(entry, "TexturePressed");
    LoadTextures();
}

void Button::LoadTextures() {
    defaultTexture = LoadTexture(TextureDefault);
    pressedTexture = LoadTexture(TexturePressed);
}

void Button::GameUpdate() {
    if (TouchIndex < 0) {
        for (int slot = 0; slot < Touches().GetTouchCount(); ++slot) {
            const SimTouch& touch = Touches().GetTouch(slot);
            // Only a finger that lands inside counts; one that slides in from outside does not
            // press.
            if (touch.Status == TouchStatus::Start && Contains(touch.Position)) {
                Land(slot, touch);
                return;
            }
        }
        // Nothing holds it: a release of the last frame reads once, whatever other fingers do.
        State = ButtonState::None;
        return;
    }
    Follow(Touches().GetTouch(TouchIndex));
}

void Button::Land(int slot, const SimTouch& touch) {
    Press();
    State = ButtonState::Begin;
    TouchIndex = slot;
    startPoint = touch.Position;
}

// Sets State from the finger and then decides whether to let go of it. A finger that just stays
// down keeps its slot.
void Button::Follow(const SimTouch& touch) {
    switch (touch.Status) {
        case TouchStatus::Stationary:
        case TouchStatus::Moving: State = ButtonState::Pressed; break;
        case TouchStatus::End: State = ButtonState::End; break;
        case TouchStatus::Start:
        case TouchStatus::Invalid: break;
    }
    if (touch.Status == TouchStatus::End || touch.Status == TouchStatus::Invalid) {
        // A lost touch and, with HoldDrag, a long hold report no release. With a HoldTimeout of
        // 0.5, letting go at 0.4 seconds gives End and at 0.7 gives None.
        if (touch.Status == TouchStatus::Invalid || (HoldDrag && touch.PressTime > HoldTimeout)) {
            State = ButtonState::None;
        }
        Release();
    } else if (InvalidateOnDrag && LengthSquared(touch.Position - startPoint) > kDragSquared) {
        // The finger is no longer this button's: it neither ends with a release nor stays pressed.
        State = ButtonState::None;
        // Toggle is not asked here, so a toggled button goes off as well.
        pressed = false;
        TouchIndex = -1;
        OnTouchUp();
    }
}

void Button::Release() {
    TouchIndex = -1;
    // A toggled button gives up the finger but keeps `pressed` and its group as the press left
    // them.
    if (Toggle) return;
    pressed = false;
    OnTouchUp();
}

void Button::Press() {
    // Must be set before OnTouchDown, which reads it. With Toggle, the first press turns the group
    // off and the second turns it on again.
    pressed = Toggle ? !pressed : true;
    OnTouchDown();
}

// Leaves State and TouchIndex alone, so a finger still on the button goes on being followed.
void Button::Reset() {
    pressed = false;
    OnTouchUp();
}

// A toggled button keeps its group off for as long as it stays on.

void Button::OnTouchDown() { InputManager::Instance()->EnableInputGroup(DisableInputGroup, !pressed); }

void Button::OnTouchUp() { InputManager::Instance()->EnableInputGroup(DisableInputGroup, true); }

void Button::Draw() {
    // Chosen by `pressed`, not State, so a toggled button keeps its pressed picture after the
    // finger has gone.
    const Ref<Sprite>& picture = pressed ? pressedTexture : defaultTexture;
    if (HideGUI || !picture) return;
    const Rect gui = GuiRect();
    const Rect area = DevGui::FromTop(gui.Min(), gui.Size());
    DevGui::DrawTexture(PreserveTextureRatio ? Fitted(area, *picture) : area, *picture->WholeTexture());
}

}  // namespace Game::Character::Touch
