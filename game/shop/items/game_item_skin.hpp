#pragma once

#include "game/shop/items/game_item.hpp"
#include "game/shop/items/skin_slot.hpp"

namespace engine {
class Material;
class Mesh;
}  // namespace engine
namespace Game::Items {
class GameItemAbility;
}

/// The base of what a figure wears.
class GameItemSkin : public Game::Items::GameItem {
public:
    static void Describe(engine::Type<GameItemSkin>& type);

    /// It is drawn in the first.
    std::vector<Game::Items::SkinSlot> OccupiedSlots;
    /// Taken off with it.
    std::vector<engine::Ref<Game::Items::GameItemAbility>> RelatedAbilitys;
};

namespace Game::Items {

/// A model that hangs on one of a figure's placeholders.
class GameItemAccessory final : public GameItemSkin {
public:
    static void Describe(engine::Type<GameItemAccessory>& type);

    bool SameParametrWithOther(const ItemParameters& parametrs) const override;

    engine::Ref<engine::Object> ModelPrefab;
};

}  // namespace Game::Items

/// A mesh that takes the place of one or more parts of a figure's body.
class GameItemClothes final : public GameItemSkin {
public:
    static void Describe(engine::Type<GameItemClothes>& type);

    std::vector<engine::Ref<engine::Material>> SkinMaterials;
    engine::Ref<engine::Mesh> SkinMesh;
    /// Put on and taken off with it.
    std::vector<engine::Ref<Game::Items::GameItemAccessory>> RelatedAccesories;
    /// As default clothes it leaves its slot hidden.
    bool HideByDefault = false;
};
