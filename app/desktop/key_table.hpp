#pragma once

#include "engine/engine.hpp"

namespace App {

/// The keys of one on-screen control.
struct KeyBinding {
    static void Describe(engine::Type<KeyBinding>& type);

    /// Presses a button.
    std::string Key;
    /// Whether a key that is down already presses a button that appears. Otherwise it takes a new press.
    bool Hold = false;
    /// Push a stick; `Up` and `Down` also move a slider.
    std::string Up;
    std::string Left;
    std::string Down;
    std::string Right;
};

/// The pack's one table of keys, by the names of the controls.
class KeyTable final : public engine::Asset {
public:
    static void Describe(engine::Type<KeyTable>& type);
    static const KeyTable& OfPack();

    /// Throws for an unknown control.
    const KeyBinding& BindingOf(const std::string& control) const;
    /// What the control's key cap says.
    std::string CapOf(const std::string& control) const;

    engine::OrderedMap<std::string, KeyBinding> Controls;
    /// Short names for the caps.
    engine::OrderedMap<std::string, std::string> Caps;
    /// The keys that free the mouse while they are held.
    std::vector<std::string> FreeMouse;
    /// How long a key takes to move a slider from end to end.
    float SliderSeconds = 1;
};

}  // namespace App
