#pragma once

#include "game/camera_input/input/input_slots.hpp"

namespace Game::Character {

class GameInput;

/// The input hub: slots that the current preset fills once a frame, and that the hero and the camera read.
class InputManager final : public engine::Component {
public:
    static void Describe(engine::Type<InputManager>& type);
    /// Made below the camera rig when the scene has none.
    static engine::Ref<InputManager> Instance();

    /// Seconds.
    static constexpr float DoubleClickTimeout = 0.25f;

    /// Runs the current preset. The camera director calls this.
    void GameUpdate();
    /// Changes nothing unless such a preset is on the hub's object.
    void SetInputPreset(Character::InputPreset preset);
    engine::Ref<GameInput> GetInputPresetCurrent() const { return currInput; }
    bool IsValid() const { return bool(currInput); }
    void EnableInputGroup(InputGroup group, bool enabled);
    void ResetInputArray();

    InputArray& GetInputArray() { return inputs; }
    InputSlot& GetInput(InputType type) { return inputs.at(static_cast<int>(type)); }
    /// The slot's value, or `fallback` while it is not valid. Asking for another type than it holds throws.
    template <class T>
    T GetInput(InputType type, T fallback) {
        return TryGetInput<T>(type).value_or(fallback);
    }
    template <class T>
    std::optional<T> TryGetInput(InputType type) {
        const InputSlot& slot = GetInput(type);
        return slot.Valid ? std::optional(std::get<T>(slot.Value)) : std::nullopt;
    }

    /// Whether the developer presets smooth the mouse.
    bool FilterInput = true;
    /// Writing it switches the preset in the next frame.
    Character::InputPreset InputPreset = InputPreset::ThirdPerson;
    /// Whether the developer presets read the touch framework instead of keyboard and mouse. A hub that starts with
    /// it switches the touch controls on.
    bool MobileInput = false;

private:
    void OnCreate() override;
    void OnStart() override;

    InputArray inputs;
    std::vector<engine::Ref<GameInput>> GameInputs;
    engine::Ref<GameInput> currInput;
};

}  // namespace Game::Character
