#pragma once

#include "engine/engine.hpp"

/// The panel of the weapon choice, which pauses the game while it is open.
class ChooseWeaponPanel final : public engine::Component {
public:
    static void Describe(engine::Type<ChooseWeaponPanel>& type);

    /// Does nothing in a vehicle.
    void OpenPanel();
    void ClosePanel();
};
