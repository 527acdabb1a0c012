/*
 * Forwards the game's control queries to the engine's virtual controls, and its requests for an
 * on-screen panel to the panel manager. Game code can thus read input and switch panels without
 * handling either directly. A vehicle's panel is looked up in a table and then takes the same path
 * as a request by type.
 */
#include "game/camera_input/panels/controls.hpp"

#include "engine/input/virtual_controls.hpp"
#include "game/camera_input/panels/controls_panel_manager.hpp"
#include "game/vehicles/body/vehicle_type.hpp"

using namespace engine;
using Game::Vehicle::VehicleType;

namespace Game {
namespace {

// Each vehicle type appears in one row at most, so a lookup switches the panel no more than once.
// Motorbike, for example, leads to Moto.
constexpr std::pair<VehicleType, ControlsType> kVehiclePanels[]{
    {VehicleType::Car, ControlsType::Car},           {VehicleType::Motorbike, ControlsType::Moto},
    {VehicleType::Bicycle, ControlsType::Bike},      {VehicleType::Tank, ControlsType::Tank},
    {VehicleType::Copter, ControlsType::Copter},     {VehicleType::Mech, ControlsType::Mech},
    {VehicleType::Aircraft, ControlsType::Aircraft}, {VehicleType::Shark, ControlsType::Shark},
    {VehicleType::Ball, ControlsType::Ball},
};

}  // namespace

float Controls::GetAxis(std::string_view name) { return VirtualControls::Axis(name); }
bool Controls::GetButton(std::string_view name) { return VirtualControls::Held(name); }
bool Controls::GetButtonDown(std::string_view name) { return VirtualControls::Pressed(name); }
bool Controls::GetButtonUp(std::string_view name) { return VirtualControls::Released(name); }

void Controls::SetControlsByVehicle(VehicleType vehicle) {
    for (const auto& [kind, panel] : kVehiclePanels) {
        // A vehicle type without a row matches nothing, and the panel that is open stays.
        if (kind == vehicle) SetControlsByType(panel);
    }
}

// The instance is used at once, so a ControlsPanelManager has to exist before this or
// SetControlsSubPanel is called.
void Controls::SetControlsByType(ControlsType type) { ControlsPanelManager::Instance()->SwitchPanel(type); }

void Controls::SetControlsSubPanel(ControlsType type, int index) {
    ControlsPanelManager::Instance()->SwitchSubPanel(type, index);
}

}  // namespace Game
