#pragma once

#include "engine/audio/sound.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/pointers.hpp"

namespace engine {

/// What buttons, checkboxes and sliders share: they can be switched off, and show that they are pointed at or pressed.
class Operable : public Widget, public PressListener {
public:
    static void Describe(Type<Operable>& type);
    /// The volume of the sounds that controls make, 0..1.
    static inline PerRun<float> SoundVolume{1.0f};

    bool Usable() const { return usable_; }
    void SetUsable(bool usable) { usable_ = usable; }
    bool Pressed() const { return presses_ > 0; }

    void OnPress(const PointerEvent& pointer) override;
    void OnRelease(const PointerEvent& pointer) override;
    void OnHover(const PointerEvent& /*pointer*/) override { hovered_ = true; }
    void OnLeave(const PointerEvent& /*pointer*/) override { hovered_ = false; }
    void Affect(Surroundings& surroundings) const override;

protected:
    /// Usable itself, and in no group that is not.
    bool Responds() const;
    void PlaySound() const;

private:
    bool usable_ = true;
    float pressedScale_ = 0.95f;
    Ref<Sound> sound_;
    int presses_ = 0;
    bool hovered_ = false;
};

/// An element that acts when it is tapped.
class PushButton final : public Operable {
public:
    static void Describe(Type<PushButton>& type);

    /// Runs the handlers, whether or not the button is usable.
    void Click();
    void OnTap(const PointerEvent& pointer) override;
    void OnPress(const PointerEvent& pointer) override;

    Signal<> Clicked;
    CallList ClickCalls;
    /// For a button that acts as soon as it is pressed, and may be gone before it could be tapped.
    CallList PressCalls;
};

class ChoiceGroup;

/// An element that a tap switches on and off.
class Checkbox final : public Operable {
public:
    static void Describe(Type<Checkbox>& type);

    bool On() const { return on_; }
    /// Runs the handlers if this changes it.
    void SetOn(bool on);
    /// The group that was set, or else the nearest one above it.
    Ref<ChoiceGroup> Group() const;
    void SetGroup(Ref<ChoiceGroup> group);

    void OnTap(const PointerEvent& pointer) override;
    void Arrange() override;

    Signal<bool> Changed;
    CallList ChangeCalls;
    /// The picture that stands for the choice, for code that tints it.
    Ref<Picture> Face;

private:
    void OnEnable() override;

    bool on_ = false;
    Ref<ChoiceGroup> group_;
    /// Active while it is on, and while it is off.
    Ref<Object> onMark_;
    Ref<Object> offMark_;
};

/// Lets only one of its checkboxes be on.
class ChoiceGroup final : public Component {
public:
    static void Describe(Type<ChoiceGroup>& type);

    /// The active checkbox that is on, if any.
    Ref<Checkbox> Chosen() const;

    /// Whether a tap may switch the chosen one off.
    bool AllowNone = false;

private:
    friend class Checkbox;

    std::vector<Ref<Checkbox>> Members() const;
    void Join(Checkbox& member);
    void SwitchOffAllBut(const Checkbox& chosen);

    std::vector<Ref<Checkbox>> members_;
};

/// A number in a range, shown as a bar from left to right. Where nothing on it is solid, it is a progress bar.
class Slider final : public Operable, public DragListener {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value_; }
    /// Clamps to the range, and runs the handlers if this changes the value.
    void SetValue(float value);
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetMin(float min) { SetRange(min, max_); }
    void SetMax(float max) { SetRange(min_, max); }
    void SetRange(float min, float max);
    /// The value's place in the range, 0..1.
    float Share() const { return Fraction(min_, max_, value_); }
    /// The picture that it fills, or none.
    Ref<Picture> Bar() const { return bar_; }

    void OnPress(const PointerEvent& pointer) override;
    void OnDragMove(const PointerEvent& pointer) override;
    void Arrange() override;
    void Affect(Surroundings& /*surroundings*/) const override {}

    Signal<float> Changed;
    CallList ChangeCalls;

private:
    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    Ref<Picture> bar_;
    /// Travels the width of its parent.
    Ref<Box> handle_;
};

}  // namespace engine
