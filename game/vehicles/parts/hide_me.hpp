#pragma once

#include "engine/engine.hpp"

namespace Game::Vehicle {

/// Hides its models while the player sits in a vehicle.
class HideMe final : public engine::Component {
public:
    static void Describe(engine::Type<HideMe>& type);

    std::vector<engine::Ref<engine::Object>> Models;

private:
    void OnFrame() override;

    bool isHiden = false;
};

}  // namespace Game::Vehicle
