#pragma once

#include <string_view>

namespace Game::Vehicle {
enum class VehicleType;
}

namespace Game {

/// Names the control panels.
enum class ControlsType {
    None,
    Any,
    Character,
    OnFoot,
    OnFly,
    Car,
    Tank,
    Moto,
    Bike,
    Boat,
    Copter,
    Plane,
    Mech,
    Aircraft,
    Shark,
    Ball,
};

/// How the rules read the on-screen controls, and choose which are shown.
class Controls {
public:
    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    /// Does nothing for a kind that has no panel.
    static void SetControlsByVehicle(Vehicle::VehicleType vehicle);
    static void SetControlsByType(ControlsType type);
    /// The character's panel has the sub-panels 0, on foot, and 1, in flight.
    static void SetControlsSubPanel(ControlsType type, int index);
};

}  // namespace Game
