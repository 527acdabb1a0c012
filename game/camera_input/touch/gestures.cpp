/*
 * Turns claimed finger slots into a zoom, a rotation or a pan position, once per GameUpdate. Each
 * gesture first drops its claims if too few fingers are down, then detects new ones, and then
 * measures the movement since its stored reference. Zoom and Rotate need a pair of fingers and
 * smooth their result over time. Pan follows one finger, uses a second to check that both move the
 * same way, and keeps a count of operations that tells whether the pan is steady enough to read.
 */
#include "engine/os/screen.hpp"
#include "game/camera_input/touch/controls.hpp"
#include "game/camera_input/touch/layout_entry.hpp"

using namespace engine;

namespace Game::Character::Touch {
namespace {

/// How fast the smoothed distance of a pinch follows the fingers, per second.
constexpr float kZoomFollowRate = 10;
/// A pixel of pinch is this much zoom.
constexpr float kZoomPerPixel = 0.01f;
/// A radian of turn in a frame aims the rotation at this many radians.
constexpr float kRotateGain = 20;
/// How fast the rotation follows its aim, per second.
constexpr float kRotateFollowRate = 2;
/// How fast the landing points of a two-finger pan follow the fingers, per second.
constexpr float kAnchorFollowRate = 10;
/// Two fingers whose movements differ more than this (as a cosine) do not pan together.
constexpr float kTogether = 0.8f;
/// Seconds that two fingers moving apart keep a pan from giving a reading.
constexpr float kBlockSeconds = 1;
// Limits how long a pan still counts after the fingers stop: falling from 20 to below the 4 of a
// reading takes 17 fades, about 1.7 seconds.
constexpr int kMostOperations = 20;
/// A reading needs this many operations.
constexpr int kReadingOperations = 4;
/// Seconds of the timer in which one operation fades.
constexpr float kOperationFadeSeconds = 0.1f;

}  // namespace

DESCRIBE(TwoFingerControl) {}

// Collects the pair over several frames if need be: the first finger keeps its claim while the
// second is awaited. Once both are claimed, nothing changes until ReleaseClaims.
void TwoFingerControl::DetectTouches() {
    if (Active) return;
    for (int slot = 0; slot < Touches().GetTouchCount(); ++slot) {
        const SimTouch& touch = Touches().GetTouch(slot);
        // Tests where the finger went down, so one that slides in from outside is not taken.
        // Skipping the claimed slots keeps one finger from filling both places.
        if (!touch.Valid() || !Contains(touch.StartPosition) || slot == TouchIndex || slot == TouchIndexAux) continue;
        (TouchIndex < 0 ? TouchIndex : TouchIndexAux) = slot;
        if (TouchIndexAux >= 0) break;
    }
    Active = TouchIndex >= 0 && TouchIndexAux >= 0;
}

std::optional<std::pair<SimTouch*, SimTouch*>> TwoFingerControl::Pair() const {
    SimTouch* first = Claimed(TouchIndex);
    SimTouch* second = Claimed(TouchIndexAux);
    if (!first || !second) return std::nullopt;
    return std::pair(first, second);
}

void TwoFingerControl::ReleaseClaims() {
    TouchIndex = TouchIndexAux = -1;
    Active = false;
}

DESCRIBE(Zoom) {
    FIELDS(Sensitivity, ReverseZoom);
    STATE(ZoomDelta);
}

Json Zoom::SerializeJSON() const {
    Json entry = TwoFingerControl::SerializeJSON();
    entry["Sensitivity"] = Sensitivity;
    entry["ReverseZoom"] = ReverseZoom;
    return entry;
}

void Zoom::DeserializeJSON(const Json& entry) {
    TwoFingerControl::DeserializeJSON(entry);
    Sensitivity = Entry::Float(entry, "Sensitivity");
    ReverseZoom = Entry::Bool(entry, "ReverseZoom");
}

void Zoom::DetectTouches() {
    const bool wasActive = Active;
    TwoFingerControl::DetectTouches();
    // Starts from the present distance in the frame that completes the pair, so the first zoom is
    // 0 instead of a jump.
    if (const auto pair = Pair(); pair && !wasActive)
        lastDistance = Distance(pair->first->Position, pair->second->Position);
}

void Zoom::GameUpdate() {
    // Cleared first, so a frame that returns early reports no zoom.
    ZoomDelta = 0;
    if (Touches().GetActiveTouchCount() < 2) {
        ReleaseClaims();
        lastDistance = 0;
        return;
    }
    DetectTouches();
    const auto pair = Pair();
    if (!Active || !pair) return;
    const float distance = Distance(pair->first->Position, pair->second->Position);
    // With a last distance of 200, fingers now 180 apart and a frame of 0.02 seconds, the smoothed
    // distance is 196 and the zoom 4 * 0.01 = 0.04. Since the smoothed value is what gets stored,
    // the remaining 16 pixels are spread over the following frames.
    const float smoothed = Lerp(lastDistance, distance, pair->first->DeltaTime * kZoomFollowRate);
    if (lastDistance > 0) ZoomDelta = (lastDistance - smoothed) * kZoomPerPixel * Sensitivity * (ReverseZoom ? -1 : 1);
    lastDistance = smoothed;
}

DESCRIBE(Rotate) {
    FIELDS(Sensitivity);
    STATE(RotateAngle);
}

Json Rotate::SerializeJSON() const {
    Json entry = TwoFingerControl::SerializeJSON();
    entry["Sensitivity"] = Sensitivity;
    return entry;
}

void Rotate::DeserializeJSON(const Json& entry) {
    TwoFingerControl::DeserializeJSON(entry);
    Sensitivity = Entry::Float(entry, "Sensitivity");
}

void Rotate::GameUpdate() {
    if (Touches().GetActiveTouchCount() < 2) {
        ReleaseClaims();
        RotateAngle = 0;
        lastDirection.reset();
        return;
    }
    DetectTouches();
    const auto pair = Pair();
    if (!Active || !pair) return;
    const Vec2 direction = Normalized(pair->second->Position - pair->first->Position);
    // A new pair has no last direction, so it is compared with itself and gives no turn.
    const Vec2 last = lastDirection.value_or(direction);
    const float turn =
        AngleDifference(Degrees(std::atan2(last.y, last.x)), Degrees(std::atan2(direction.y, direction.x)));
    const float target = Sensitivity * Radians(turn) * kRotateGain;
    // A turn of 0.01 radians at sensitivity 1 aims at 0.2, and a frame of 0.02 seconds moves the
    // angle 4% of the way, from 0 to 0.008. While the fingers rest the aim is 0, so the angle
    // eases back.
    RotateAngle = Lerp(RotateAngle, target, pair->first->DeltaTime * kRotateFollowRate);
    lastDirection = direction;
}

DESCRIBE(Pan) {
    FIELDS(Sensitivity, DoublePan);
    STATE(PanPosition);
}

Json Pan::SerializeJSON() const {
    Json entry = BaseControl::SerializeJSON();
    entry["Sensitivity"] = Sensitivity;
    entry["DoublePan"] = DoublePan;
    return entry;
}

void Pan::DeserializeJSON(const Json& entry) {
    BaseControl::DeserializeJSON(entry);
    Sensitivity = Entry::Float(entry, "Sensitivity");
    DoublePan = Entry::Bool(entry, "DoublePan");
}

void Pan::DetectTouches() {
    // Looks at the first two slots alone, and ties slot 0 to TouchIndex and slot 1 to
    // TouchIndexAux. A finger is taken just in the frame it starts, when its anchor is set too.
    for (int slot = 0; slot < std::min(2, Touches().GetTouchCount()); ++slot) {
        const SimTouch& touch = Touches().GetTouch(slot);
        if (touch.Status != TouchStatus::Start || !Contains(touch.StartPosition)) continue;
        (slot == 0 ? TouchIndex : TouchIndexAux) = slot;
        anchors.at(static_cast<std::size_t>(slot)) = touch.Position;
    }
}

SimTouch* Pan::Held(int& claim) const {
    SimTouch* touch = Claimed(claim);
    // A slot can still be valid in the frame its finger ends, so the status is checked as well.
    if (touch && touch->Status != TouchStatus::End) return touch;
    claim = -1;
    return nullptr;
}

void Pan::GameUpdate() {
    if (Touches().GetActiveTouchCount() == 0) {
        Clear();
        return;
    }
    DetectTouches();
    const SimTouch* first = Held(TouchIndex);
    const SimTouch* second = Held(TouchIndexAux);
    const int fingers = (first ? 1 : 0) + (second ? 1 : 0);
    if (fingers == 0) {
        Clear();
        return;
    }
    // The order matters: Follow sets Operating, FollowTogether may withdraw it, and Count then
    // adds it up. The first finger leads whenever it is held.
    Follow(first ? TouchIndex : TouchIndexAux);
    if (fingers == 2 && DoublePan) FollowTogether(*first, *second);
    Count(fingers);
}

void Pan::Clear() {
    // With no followed slot, the next pan starts at its finger without an offset.
    TouchIndex = TouchIndexAux = followed = -1;
    Active = Operating = false;
    Operations = 0;
    OperationTimer = blockedFor = 0;
    PanPosition = offset = {};
}

void Pan::Follow(int slot) {
    const Vec2 position = Touches().GetTouch(slot).Position;
    // If the pan is at (100, 100) and goes over to a finger at (300, 100), the offset becomes
    // (-200, 0) and the position stays put.
    if (slot != followed) offset = followed < 0 ? Vec2{} : PanPosition - position;
    followed = slot;
    const Vec2 panned = position + offset;
    Operating = panned != PanPosition;
    PanPosition = panned;
    Active = true;
}

void Pan::FollowTogether(const SimTouch& first, const SimTouch& second) {
    const std::array<Vec2, 2> positions{first.Position, second.Position};
    const Vec2 firstWay = positions[0] - anchors[0];
    const Vec2 secondWay = positions[1] - anchors[1];
    // A finger still on its anchor has no direction to compare, so Operating stays as Follow left
    // it.
    if (LengthSquared(firstWay) > 0 && LengthSquared(secondWay) > 0) {
        const float together = Dot(Normalized(firstWay), Normalized(secondWay));
        // Below 0.8 the ways differ by more than about 37 degrees and this frame does not count.
        // Below 0 they differ by more than 90, as in a pinch, and the pan is blocked for a second.
        if (together < kTogether) Operating = false;
        if (together < 0) blockedFor = kBlockSeconds;
    }
    for (std::size_t finger = 0; finger < anchors.size(); ++finger) {
        // The anchors trail the fingers, so the ways compared are those of recent movement, not of
        // the whole drag.
        anchors.at(finger) = Lerp(anchors.at(finger), positions.at(finger), first.DeltaTime * kAnchorFollowRate);
    }
}

void Pan::Count(int fingers) {
    const float delta = Touches().GetTouch(followed).DeltaTime;
    const int fadesBefore = FloorToInt(OperationTimer / kOperationFadeSeconds);
    OperationTimer += delta;
    if (Operating) Operations = std::min(kMostOperations, Operations + 1);
    // Takes off one operation for each tenth of a second the timer has crossed: going from 0.28 to
    // 0.31 crosses one, from 0.31 to 0.33 none.
    Operations = std::max(0, Operations - (FloorToInt(OperationTimer / kOperationFadeSeconds) - fadesBefore));
    blockedFor = std::max(0.0f, blockedFor - delta);
    // One finger gets a reading at once. The later lines override this, so a block left by two
    // fingers still holds after one of them lifts.
    if (fingers == 1) Operations = kReadingOperations;
    if (fingers == 2 && !DoublePan) Operations = 0;
    if (blockedFor > 0) Operations = 0;
}

}  // namespace Game::Character::Touch
