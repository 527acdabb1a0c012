/*
 * Turns one finger into a two-axis input, for a stick by its distance from where it landed and for
 * a camera panel by its movement in the frame. Both rely on SidedControl, which claims a finger
 * slot in TouchIndex and holds it over the frames. Each GameUpdate clears the input, looks for a
 * finger if it has none, and gives the slot up once the touch has ended. The processor must have
 * been updated earlier in the frame.
 */
#include "engine/dev/dev_gui.hpp"
#include "engine/os/screen.hpp"
#include "engine/ui/sprite.hpp"
#include "game/camera_input/touch/controls.hpp"
#include "game/camera_input/touch/layout_entry.hpp"

using namespace engine;

namespace Game::Character::Touch {
namespace {

/// Turns `v` by this share of the turn that would point it straight up.
Vec2 TurnTowardsUp(Vec2 v, float share) {
    // The counter-clockwise angle from `v` to straight up. For (1, 0) it is 90 degrees, so a share
    // of 0.5 turns by 45 and gives about (0.71, 0.71); the length stays the same.
    const float toUp = std::atan2(v.x, v.y);
    const float angle = toUp * share;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Rect Square(Vec2 middle, float side) { return {middle.x - side / 2, middle.y - side / 2, side, side}; }

}  // namespace

DESCRIBE(SidedControl) {}

void SidedControl::DetectTouches() {
    if (Touches().GetActiveTouchCount() == 0) {
        TouchIndex = -1;
        return;
    }
    // A claimed slot is kept wherever the finger goes, until it ends.
    if (TouchIndex >= 0) return;
    for (int slot = 0; slot < Touches().GetTouchCount(); ++slot) {
        const SimTouch& touch = Touches().GetTouch(slot);
        // The landing point decides, so a finger that slides over from the other half is not
        // taken. It need not have landed in this frame.
        if (touch.Valid() && OnSide(touch.StartPosition)) {
            TouchIndex = slot;
            return;
        }
    }
}

// The middle itself belongs to the right: on a screen 1000 wide, 499 is left and 500 is right.
bool SidedControl::OnSide(Vec2 start) const {
    const float half = Screen::Size().x / 2;
    switch (Side) {
        case ControlSide::Left: return start.x < half;
        case ControlSide::Right: return start.x >= half;
        case ControlSide::Arbitrary: break;
    }
    return true;
}

DESCRIBE(Stick) { FIELDS(CircleSize, HitSize, Sensitivity, MoveControlsCircle, MoveControlsHit); }

void Stick::Init(TouchProcessor& processor) {
    SidedControl::Init(processor);
    LoadTextures();
}

Json Stick::SerializeJSON() const {
    Json entry = SidedControl::SerializeJSON();
    entry["CircleSize"] = CircleSize;
    entry["HitSize"] = HitSize;
    entry["Sensitivity"] = Sensitivity;
    entry["MoveControlsCircle"] = MoveControlsCircle;
    entry["MoveControlsHit"] = MoveControlsHit;
    return entry;
}

void Stick::DeserializeJSON(const Json& entry) {
    SidedControl::DeserializeJSON(entry);
    CircleSize = Entry::Float(entry, "CircleSize");
    HitSize = Entry::Float(entry, "HitSize");
    Sensitivity = Entry::Float(entry, "Sensitivity");
    MoveControlsCircle = Entry::Text(entry, "MoveControlsCircle");
    MoveControlsHit = Entry::Text(entry, "MoveControlsHit");
    // Must follow the reading of the two names, as Init loaded the pictures for the earlier ones.
    LoadTextures();
}

void Stick::LoadTextures() {
    circleTexture = LoadTexture(MoveControlsCircle);
    hitTexture = LoadTexture(MoveControlsHit);
}

void Stick::GameUpdate() {
    // Cleared first, so that each early return below leaves the stick centred.
    input = knob = {};
    DetectTouches();
    const SimTouch* touch = Claimed(TouchIndex);
    if (!touch || touch->Status == TouchStatus::End) {
        // Frees the stick for another finger from the next update on.
        TouchIndex = -1;
        return;
    }
    Vec2 push = touch->Position - touch->StartPosition;
    if (Sensitivity < 1) push = TurnTowardsUp(push, Sensitivity);
    const float length = Length(push);
    if (length <= kSmallestFloat) return;
    const float reach = Reach();
    // Taken before the push is scaled, so the drawn knob keeps to the push itself and stops at the
    // reach.
    knob = LimitLength(push, reach);
    // Makes small pushes finer. With a reach of 100, a push of (50, 0) becomes (25, 0) and reads
    // 0.25, while (100, 0) reads 1. The axes are clamped one by one, so (100, 100) reads (1, 1).
    push *= length / reach;
    input = Vec2{Clamp(push.x, -reach, reach), Clamp(push.y, -reach, reach)} / reach;
}

void Stick::Draw() {
    const SimTouch* touch = Claimed(TouchIndex);
    if (HideGUI || !touch) return;
    // The circle appears where the finger landed, not at a fixed place; without a finger nothing
    // is drawn.
    if (circleTexture) DevGui::DrawTexture(Square(touch->StartPosition, CircleSize), *circleTexture->WholeTexture());
    if (hitTexture) DevGui::DrawTexture(Square(touch->StartPosition + knob, HitSize), *hitTexture->WholeTexture());
}

DESCRIBE(CameraPanel) { FIELDS(Sensitivity); }

Json CameraPanel::SerializeJSON() const {
    Json entry = SidedControl::SerializeJSON();
    entry["SensitivityX"] = Sensitivity.x;
    entry["SensitivityY"] = Sensitivity.y;
    return entry;
}

void CameraPanel::DeserializeJSON(const Json& entry) {
    SidedControl::DeserializeJSON(entry);
    Sensitivity = {Entry::Float(entry, "SensitivityX"), Entry::Float(entry, "SensitivityY")};
}

void CameraPanel::GameUpdate() {
    input = {};
    DetectTouches();
    const SimTouch* touch = Claimed(TouchIndex);
    if (!touch || touch->Status == TouchStatus::End) {
        TouchIndex = -1;
        return;
    }
    // The movement of this frame alone, so a finger held still feeds zeros, unlike a stick held
    // off its centre.
    filter.AddSample(touch->DeltaPosition * Sensitivity);
    input = filter.GetValue();
}

}  // namespace Game::Character::Touch
