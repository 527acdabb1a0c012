#pragma once

#include "game/camera_input/panels/control_panel.hpp"

namespace engine {
class Picture;
class Sprite;
}  // namespace engine

namespace Game::UI {
class JoyPad;
class Joystick;
class TouchPad;
}  // namespace Game::UI

namespace Game {

/// The stick and the two look pads of a panel. The aiming pad is on only while a fire button is held.
struct MoveAndLookWidgets {
    template <class Panel>
    static void DescribeFor(engine::Type<Panel>& type) {
        FIELDS(AimJoystick, RotatePad, MoveJoystick);
    }

    void SetWidgetsEnabled(bool enabled) const;

    engine::Ref<UI::JoyPad> AimJoystick;
    engine::Ref<UI::TouchPad> RotatePad;
    engine::Ref<UI::Joystick> MoveJoystick;
};

/// The hero's controls, where they are a panel of their own.
class CharacterControlPanel : public ControlPanel, public MoveAndLookWidgets {
public:
    static void Describe(engine::Type<CharacterControlPanel>& type);

    void OnOpen() override { SetWidgetsEnabled(true); }
    void OnClose() override { SetWidgetsEnabled(false); }
};

/// The same for the hero in flight.
class CharacterFlyControlPanel final : public CharacterControlPanel {};

/// The hero's controls on foot or in flight, inside a `SubPanelsController`.
class SubCharacterPanel final : public SubPanel, public MoveAndLookWidgets {
public:
    static void Describe(engine::Type<SubCharacterPanel>& type);

    void OnOpen() override { SetWidgetsEnabled(true); }
    void OnClose() override { SetWidgetsEnabled(false); }
};

/// Shows on the transformation button what the hero turns into.
class TransformationButtonManager final : public engine::Component {
public:
    static void Describe(engine::Type<TransformationButtonManager>& type);
    static engine::Ref<TransformationButtonManager> Instance();

    void ChangeSprite(engine::Ref<engine::Sprite> sprite);

    engine::Ref<engine::Picture> ButtonImage;
};

}  // namespace Game
