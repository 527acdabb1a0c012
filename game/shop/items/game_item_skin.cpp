/*
 * Describes what figures wear, both the meshes that replace body parts and the models hung on
 * them.
 */
#include "game/shop/items/game_item_skin.hpp"

#include "engine/render/mesh_view.hpp"
#include "game/shop/items/game_item_ability.hpp"

using namespace engine;

DESCRIBE(GameItemSkin) { FIELDS(OccupiedSlots, RelatedAbilitys); }

DESCRIBE(GameItemClothes) { FIELDS(SkinMaterials, SkinMesh, RelatedAccesories, HideByDefault); }

namespace Game::Items {

DESCRIBE(GameItemAccessory) { FIELDS(ModelPrefab); }

bool GameItemAccessory::SameParametrWithOther(const ItemParameters& parametrs) const {
    // Accessories match by prefab, so two items with the same model count as the same.
    return std::get<AnyRef>(parametrs.at(0)) == ModelPrefab;
}

}  // namespace Game::Items
