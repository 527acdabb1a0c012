/*
 * Looks up a control's keys in the pack's table and spells them out for its key cap.
 */
#include "app/desktop/key_table.hpp"

using namespace engine;

namespace App {

DESCRIBE(KeyBinding) { FIELDS(Key, Hold, Up, Left, Down, Right); }

DESCRIBE(KeyTable) { FIELDS(Controls, Caps, FreeMouse, SliderSeconds); }

const KeyTable& KeyTable::OfPack() { return *Assets::Load<KeyTable>("keys"); }

const KeyBinding& KeyTable::BindingOf(const std::string& control) const {
    const KeyBinding* binding = Controls.Find(control);
    if (!binding) throw Error("the key table has no control \"{}\"", control);
    return *binding;
}

std::string KeyTable::CapOf(const std::string& control) const {
    const KeyBinding& binding = BindingOf(control);
    std::string cap;
    // The order fixes how a cap reads: W, A, S and D for up, left, down and right give "W A S D".
    // A key without a short name appears under its own.
    for (const std::string& key : {binding.Key, binding.Up, binding.Left, binding.Down, binding.Right}) {
        if (key.empty()) continue;
        if (!cap.empty()) cap += ' ';
        cap += Caps.contains(key) ? Caps.at(key) : key;
    }
    return cap;
}

}  // namespace App
