#pragma once

#include "game/shop/items/game_item.hpp"

namespace Game::Items {

/// A vehicle for the garage.
class GameItemVehicle final : public GameItem {
public:
    static void Describe(engine::Type<GameItemVehicle>& type);
    /// The best among all vehicle items, against which the shop shows each.
    static inline engine::PerRun<float> maxSpeed;
    static inline engine::PerRun<float> maxAcceleration;

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;

    engine::Ref<engine::Object> VehiclePrefab;
};

}  // namespace Game::Items
