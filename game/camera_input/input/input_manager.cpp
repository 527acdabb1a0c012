/*
 * Owns the slots and chooses which preset fills them. Creation gives each slot its type and
 * collects the presets; after that, `GameUpdate` passes on the touch flag, clears the slots,
 * follows a changed `InputPreset` and runs the preset, in that order.
 */
#include "game/camera_input/input/input_manager.hpp"

#include "game/camera_input/input/game_input.hpp"
#include "game/camera_input/input/input_wrapper.hpp"
#include "game/camera_input/touch/mobile_controls.hpp"
#include "game/camera_input/utilities/camera_instance.hpp"

using namespace engine;

namespace Game::Character {
namespace {

// Compares positions in `InputType`, so moving or inserting an enumerator can change the groups.
bool InGroup(InputType type, InputGroup group) {
    switch (group) {
        case InputGroup::CameraMove: return type <= InputType::Aim;
        case InputGroup::Character: return type >= InputType::Fire && type <= InputType::Action;
        case InputGroup::All: return true;
        case InputGroup::None: break;
    }
    return false;
}

}  // namespace

DESCRIBE(InputManager) {
    FIELDS(FilterInput, InputPreset, MobileInput);
    METHODS(SetInputPreset, EnableInputGroup);
}

Ref<InputManager> InputManager::Instance() { return Utils::CameraInstance::ServiceOf<InputManager>("CameraInput"); }

void InputManager::OnCreate() {
    Service<InputManager>::Register(this);
    // A slot starts as `Pan`; without its own type, `EnableInputGroup` would count it as a camera
    // slot.
    for (const InputType type : EnumValues<InputType>()) GetInput(type).Type = type;
    GameInputs = FindAll<GameInput>();
    SetInputPreset(InputPreset);
}

void InputManager::OnStart() {
    if (!MobileInput) return;
    const Ref<Touch::MobileControls> touch = Touch::MobileControls::Instance();
    touch->Host().SetActive(true);
    touch->SetEnabled(true);
}

void InputManager::GameUpdate() {
    *InputWrapper::Mobile = MobileInput;
    // Comes before the switch, so the outgoing preset decides: after `CustomInput`, its values
    // stay valid for one more update unless overwritten.
    if (currInput && currInput->ResetInputArray()) ResetInputArray();
    if (!currInput || currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    if (currInput) currInput->UpdateInput(inputs);
}

void InputManager::SetInputPreset(Character::InputPreset preset) {
    const auto found = std::ranges::find(GameInputs, preset, [](Ref<GameInput> input) { return input->PresetType(); });
    // Without a match the old preset keeps running, and `GameUpdate` searches again on each call
    // while the field differs.
    if (found == GameInputs.end()) return;
    currInput = *found;
    InputPreset = preset;
}

void InputManager::EnableInputGroup(InputGroup group, bool enabled) {
    for (InputSlot& slot : inputs) {
        if (InGroup(slot.Type, group)) slot.Enabled = enabled;
    }
}

void InputManager::ResetInputArray() {
    for (InputSlot& slot : inputs) slot.Valid = false;
}

}  // namespace Game::Character
