#pragma once

#include "app/desktop/key_table.hpp"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace App {

/// Lets keys stand in for a finger on a button, stick or slider, while that is shown and uncovered.
class ControlKey final : public engine::Component {
public:
    static void Describe(engine::Type<ControlKey>& type);

    /// Works all the controls from this frame's keys.
    static void WorkAll();

    /// Its name in the key table.
    std::string Control;
    /// By default its parent.
    engine::Ref<engine::Object> Element;
    /// Gets the names of the keys.
    engine::Ref<engine::Label> Cap;

private:
    class FrameKeys;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Work(FrameKeys& keys);
    void WorkButton(FrameKeys& keys);
    void WorkStick(engine::Vec2 push);
    void WorkSlider(engine::Slider& slider, float push) const;
    /// Keeps a finger on the element while it is in reach, and tells whether it is.
    bool HoldElement();

    KeyBinding binding;
};

}  // namespace App
