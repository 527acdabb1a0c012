#pragma once

#include "game/camera_input/panels/character_panels.hpp"
#include "game/foundation/services/service.hpp"

namespace engine {
class Slider;
}

namespace Game::UI {
class ControlButtonManager;
}

namespace Game {

/// Switches every stick and joy pad below it, so it may hold no `TouchPad` with a joy pad's axes.
class CarControlPanel final : public ControlPanel {
public:
    void OnOpen() override { SetSticksEnabled(true); }
    void OnClose() override { SetSticksEnabled(false); }

private:
    void SetSticksEnabled(bool enabled) const;
};

/// A vehicle's panel whose get-out button appears only when the hero has had time to get in.
class VehicleControlPanel : public ControlPanel {
public:
    static void Describe(engine::Type<VehicleControlPanel>& type);

    engine::Ref<engine::Object> GetOutButton;

protected:
    /// Closing the panel does not cancel this.
    void ShowGetOutButtonAfter(float seconds);

private:
    void DefferedGetOutButtonActivate() { GetOutButton->SetActive(true); }
};

/// The controls of a bicycle or motorcycle.
class BikeControlPanel : public VehicleControlPanel {
public:
    static void Describe(engine::Type<BikeControlPanel>& type);

    void OnOpen() override;
    void OnClose() override;

    std::vector<engine::Ref<UI::Joystick>> Joysticks;
    engine::Ref<UI::ControlButtonManager> ButtonManager;
    /// Seconds.
    float GetInAnimationLength = 0;

private:
    void SetWidgetsEnabled(bool enabled) const;
};

/// The controls of a tank: a bike's, and a gun.
class TankControlPanel final : public BikeControlPanel {
public:
    static void Describe(engine::Type<TankControlPanel>& type);
    /// Like the other panels' `Instance`, this throws until the panel has first been opened.
    static engine::Ref<TankControlPanel> Instance() { return Service<TankControlPanel>::Required(); }

    engine::Ref<engine::Picture> ReloadIndicator;

private:
    void OnCreate() override { Service<TankControlPanel>::Register(this); }
};

/// The controls of a walking machine.
class MechControlPanel final : public VehicleControlPanel, public MoveAndLookWidgets {
public:
    static void Describe(engine::Type<MechControlPanel>& type);
    static engine::Ref<MechControlPanel> Instance() { return Service<MechControlPanel>::Required(); }

    void OnOpen() override;
    void OnClose() override;
    /// For a machine that turns on the spot. Closing the panel hides them again.
    void EnableToSideRotationButtons();

    engine::Ref<engine::Picture> ReloadIndicator;
    engine::Ref<engine::Object> RotateRight;
    engine::Ref<engine::Object> RotateLeft;
    /// Seconds.
    float GetInAnimationLength = 0;

private:
    void OnCreate() override { Service<MechControlPanel>::Register(this); }
};

/// The controls of a craft that moves freely through air or water.
class CraftControlPanel : public VehicleControlPanel, public MoveAndLookWidgets {
public:
    static void Describe(engine::Type<CraftControlPanel>& type);
    /// Seconds.
    static constexpr float GetInAnimationLength = 5;

    void OnOpen() override;
    void OnClose() override { SetComponentActiveStatus(false); }

    engine::Ref<engine::Picture> ReloadIndicator;

private:
    void SetComponentActiveStatus(bool active);
};

/// The controls of an aircraft, whose thrust is a slider.
class AircraftControlPanel final : public CraftControlPanel {
public:
    static void Describe(engine::Type<AircraftControlPanel>& type);
    static engine::Ref<AircraftControlPanel> Instance() { return Service<AircraftControlPanel>::Required(); }

    /// The slider's maximum as the panel came, before any pilot's upgrades were added to it.
    float DesignerMaxSpeed() const { return designerMaxSpeed; }

    engine::Ref<engine::Slider> AircraftSpeedSlider;

private:
    void OnCreate() override;

    float designerMaxSpeed = 0;
};

/// The controls of a helicopter.
class HelicopterControlPanel final : public CraftControlPanel {
public:
    static engine::Ref<HelicopterControlPanel> Instance() { return Service<HelicopterControlPanel>::Required(); }

private:
    void OnCreate() override { Service<HelicopterControlPanel>::Register(this); }
};

/// The controls of the shark.
class SharkControlPanel final : public CraftControlPanel {
public:
    static engine::Ref<SharkControlPanel> Instance() { return Service<SharkControlPanel>::Required(); }

private:
    void OnCreate() override { Service<SharkControlPanel>::Register(this); }
};

}  // namespace Game
