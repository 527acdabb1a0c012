#pragma once

#include "game/shop/items/game_item.hpp"

namespace engine {
class Material;
}

namespace Game::Items {

/// A choice of paints for the hero.
class GameItemColorChanger final : public GameItem {
public:
    static void Describe(engine::Type<GameItemColorChanger>& type);

    std::vector<engine::Color> Colors;
    engine::Ref<engine::Material> SkinMaterial;

    /// The character that has no colour yet keeps the material's.
    void OnBuy() override;

private:
    void OnStart() override;
};

}  // namespace Game::Items
