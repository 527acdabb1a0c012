#pragma once

#include "engine/engine.hpp"

/// Has the radio on while the player drives a vehicle that has one, except during a timed quest's own music.
class VehicleRadioSwitch final : public engine::Component {
private:
    void OnFrame() override;

    bool on = false;
};
