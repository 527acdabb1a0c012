/*
 * Turns presses, taps and drags into clicks, checkbox states and slider values, and reports them.
 * The pointer methods ask Responds before they act, whereas Click, SetOn and SetValue also work on
 * a control that is switched off; each of these three runs its call list before its signal. A
 * checkbox and its group call each other: switching one on makes the group switch the others off
 * through the same SetOn, so their handlers run too.
 */
#include "engine/ui/controls.hpp"

#include "engine/audio/speaker.hpp"

namespace engine {
namespace {

constexpr Color kHoverTint{1.12f, 1.12f, 1.12f, 1};
constexpr Color kPressedTint{0.85f, 0.85f, 0.85f, 1};
constexpr Color kUnusableTint{0.6f, 0.6f, 0.6f, 0.7f};

/// Outlives the panels, many of which close on the very click that it plays.
PerRun<Ref<Speaker>> interfaceSpeaker;

}  // namespace

DESCRIBE(Operable) {
    type.Field("usable", &Operable::usable_).Field("pressedScale", &Operable::pressedScale_);
    type.Field("sound", &Operable::sound_);
    PROPERTIES(Usable);
    STATE(SoundVolume);
}

// A count, so that with two pointers down the control stays pressed until both let go.
void Operable::OnPress(const PointerEvent& /*pointer*/) { ++presses_; }

void Operable::OnRelease(const PointerEvent& /*pointer*/) { presses_ = std::max(presses_ - 1, 0); }

bool Operable::Responds() const { return usable_ && SurroundingsOf(Host()).usable; }

void Operable::Affect(Surroundings& surroundings) const {
    if (!usable_) {
        surroundings.tint = surroundings.tint * kUnusableTint;
    } else if (surroundings.usable && Pressed()) {
        surroundings.tint = surroundings.tint * kPressedTint;
        // Shrinks the element about its own centre. At zoom 1 and a pressedScale of 0.95, a centre
        // at 100 adds a shift of 5, and 100 * 0.95 + 5 is 100 again. This needs the outer zoom, so
        // it comes before the zoom is changed.
        surroundings.shift += Box::ScreenAreaOf(Host()).Center() * (1 - pressedScale_) * surroundings.zoom;
        surroundings.zoom *= pressedScale_;
    } else if (surroundings.usable && hovered_) {
        surroundings.tint = surroundings.tint * kHoverTint;
    }
}

void Operable::PlaySound() const {
    if (!sound_) return;
    Ref<Speaker>& speaker = *interfaceSpeaker;
    if (!speaker) {
        speaker = Object::Create("InterfaceSound")->Add<Speaker>();
        speaker->Spatial = 0;
        speaker->Host().KeepAcrossScenes();
    }
    speaker->PlayOnce(sound_, *SoundVolume);
}

DESCRIBE(PushButton) {
    type.Field("click", &PushButton::ClickCalls).Field("press", &PushButton::PressCalls);
    METHODS(Click);
}

void PushButton::Click() {
    ClickCalls();
    Clicked();
}

void PushButton::OnPress(const PointerEvent& pointer) {
    Operable::OnPress(pointer);
    if (Responds()) PressCalls();
}

void PushButton::OnTap(const PointerEvent& /*pointer*/) {
    if (!Responds()) return;
    // Comes before the handlers, since one of them may close the panel that holds this button.
    PlaySound();
    Click();
}

DESCRIBE(Checkbox) {
    type.Field("on", &Checkbox::on_).Field("change", &Checkbox::ChangeCalls).Field("group", &Checkbox::group_);
    type.Field("onMark", &Checkbox::onMark_).Field("offMark", &Checkbox::offMark_).Field("face", &Checkbox::Face);
    PROPERTIES(On);
}

Ref<ChoiceGroup> Checkbox::Group() const { return group_ ? group_ : FindInParents<ChoiceGroup>(Inactive::Include); }

void Checkbox::SetGroup(Ref<ChoiceGroup> group) {
    group_ = group;
    // A checkbox that is not live joins once it is enabled. The former group needs no notice, as
    // Members drops whatever no longer names it.
    if (Live()) OnEnable();
}

void Checkbox::OnEnable() {
    if (const Ref<ChoiceGroup> group = Group()) {
        group->Join(*this);
        if (on_) group->SwitchOffAllBut(*this);
    }
}

void Checkbox::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    // Only switching on involves the group, so the SetOn(false) that it calls on the others goes
    // no deeper. Their handlers hear of the change before this one's do.
    if (const Ref<ChoiceGroup> group = Group(); group && on) {
        group->Join(*this);
        group->SwitchOffAllBut(*this);
    }
    ChangeCalls(on);
    Changed(on);
}

void Checkbox::OnTap(const PointerEvent& /*pointer*/) {
    const Ref<ChoiceGroup> group = Group();
    // A tap cannot leave the group without a choice unless it allows none; SetOn(false) from code
    // is not held to this.
    if (!Responds() || (on_ && group && !group->AllowNone)) return;
    PlaySound();
    SetOn(!on_);
}

void Checkbox::Arrange() {
    if (onMark_) onMark_->SetActive(on_);
    if (offMark_) offMark_->SetActive(!on_);
}

DESCRIBE(ChoiceGroup) {
    type.Field("allowNone", &ChoiceGroup::AllowNone);
    GETTERS(Chosen);
}

Ref<Checkbox> ChoiceGroup::Chosen() const {
    for (const Ref<Checkbox> member : Members()) {
        if (member->Live() && member->On()) return member;
    }
    return nullptr;
}

std::vector<Ref<Checkbox>> ChoiceGroup::Members() const {
    std::vector<Ref<Checkbox>> members = members_;
    std::erase_if(members, [&](Ref<Checkbox> member) { return !member || member->Group().Get() != this; });
    return members;
}

void ChoiceGroup::Join(Checkbox& member) {
    members_ = Members();
    if (std::ranges::find(members_, Ref<Checkbox>(member)) == members_.end()) members_.emplace_back(member);
}

void ChoiceGroup::SwitchOffAllBut(const Checkbox& chosen) {
    // Walks a copy, because the handlers that SetOn runs may join checkboxes to the group or
    // destroy a later member, hence also the null test.
    for (const Ref<Checkbox> member : Members()) {
        if (member && member.Get() != &chosen) member->SetOn(false);
    }
}

DESCRIBE(Slider) {
    type.Field("value", &Slider::value_).Field("min", &Slider::min_).Field("max", &Slider::max_);
    type.Field("wholeNumbers", &Slider::wholeNumbers_).Field("change", &Slider::ChangeCalls);
    type.Field("bar", &Slider::bar_).Field("handle", &Slider::handle_);
    PROPERTIES(Value, Min, Max);
}

void Slider::SetValue(float value) {
    value = Clamp(wholeNumbers_ ? Round(value) : value, min_, max_);
    if (value == value_ || std::isnan(value)) return;
    value_ = value;
    ChangeCalls(static_cast<double>(value));
    Changed(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Pulls the value into the new range: 8 becomes 5 when 0..10 shrinks to 0..5, and the handlers
    // run.
    SetValue(value_);
}

void Slider::OnPress(const PointerEvent& pointer) {
    Operable::OnPress(pointer);
    OnDragMove(pointer);
}

void Slider::OnDragMove(const PointerEvent& pointer) {
    if (!Responds()) return;
    const Object& track = handle_ ? *handle_->Host().Parent() : Host();
    const Rect area = Box::AreaOf(track);
    // On a track from -50 to 50 with a range of 0..10, a pointer at local 0 gives 5.
    SetValue(Lerp(min_, max_, Fraction(area.x, area.Max().x, track.PointToLocal({pointer.position, 0}).x)));
}

void Slider::Arrange() {
    if (bar_) bar_->SetFill(Share());
    if (handle_) handle_->SetAnchors({Share(), handle_->LowAnchor().y}, {Share(), handle_->HighAnchor().y});
}

}  // namespace engine
