/*
 * Applies paint to one shared material and remembers a colour for each character. Init loads the
 * state that the other methods use: the material, the stored colours and the current character.
 * ChooseColor changes the material, the record and the store together, whereas EquipTexture alone
 * changes just the material. When the panel closes, Notify brings back the colour last taken as
 * initial.
 */
#include "game/shop/paint/color_manager.hpp"

#include "engine/render/material.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/shop/items/game_item_color_changer.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/loadout/player_store_profile.hpp"

using namespace engine;

namespace Game::Shop {
namespace {

constexpr const char* kPaintProperty = "Color";
constexpr const char* kColorsKey = "PaintColors";

}  // namespace

DESCRIBE(TextureParameters) { FIELDS(color); }

void ColorManager::EquipTexture(Color color) {
    if (*curMaterial) (*curMaterial)->SetVector(kPaintProperty, {color.r, color.g, color.b, color.a});
}

Color ColorManager::GetCurentParmeters() {
    const auto found = TextureParameterses->find(*curentCharecterControlerID);
    // Uses find because the index operator would add an entry, and BuyPainting would then take the
    // character for one that has a colour.
    return found == TextureParameterses->end() ? kClear : found->second.color;
}

void ColorManager::SaveTextureParameters() {
    PlayerStoreProfile::SaveLoadout();
    OrderedMap<int, TextureParameters> colors;
    // Copied into the map type that Init asks for when it reads this key.
    for (const auto& [id, paint] : *TextureParameterses) colors[id] = paint;
    BaseProfile::StoreValue(colors, kColorsKey);
}

void ColorManager::Init() {
    // The colour items name the material that they paint.
    if (const auto catalogue = Items::ItemsManager::Instance()) {
        for (const auto& [id, item] : catalogue->Items()) {
            const auto paint = item.As<Items::GameItemColorChanger>();
            if (paint && paint->SkinMaterial) *curMaterial = paint->SkinMaterial;
            // Ends the search at the first material. One that was set before Init also ends it,
            // after the first item has had its chance to replace it.
            if (*curMaterial) break;
        }
    }
    // Drops colours that are no longer stored. The colours and the character's ID must both be in
    // place before GetCurentParmeters is called below.
    TextureParameterses->clear();
    for (const auto& [id, paint] : BaseProfile::ResolveValue(kColorsKey, OrderedMap<int, TextureParameters>()))
        (*TextureParameterses)[id] = paint;
    *curentCharecterControlerID = PlayerStoreProfile::CurrentLoadout().CurentTransformerID;
    // The material outlives the scene: a character without a colour shows the model's own.
    Instance().initialParameters.color = GetCurentParmeters();
    EquipTexture(GetCurentParmeters());
    // Removed first, so that a repeated Init does not leave the manager waiting twice.
    EventAdministrator::RemoveWaiting(Instance(), Items::ItemsTypes::ColorChanger);
    EventAdministrator::AddWaiting(Instance(), Items::ItemsTypes::ColorChanger);
}

void ColorManager::BuyPainting(int id) {
    if (!*curMaterial) return;
    const Vec4* paint = (*curMaterial)->Vectors.Find(kPaintProperty);
    // try_emplace leaves an existing colour alone and reports false, so nothing is saved for a
    // character that already has one.
    if (!paint ||
        !TextureParameterses->try_emplace(id, TextureParameters{{paint->x, paint->y, paint->z, paint->w}}).second)
        return;
    SaveTextureParameters();
}

void ColorManager::ChooseColor(Color color) {
    EquipTexture(color);
    (*TextureParameterses)[*curentCharecterControlerID].color = color;
    // Otherwise closing the panel would bring back the colour from before this choice.
    Instance().initialParameters.color = color;
    SaveTextureParameters();
}

void ColorManager::Notify(Items::ItemsTypes /*itemTipe*/, PanelAction action) {
    if (action == PanelAction::Close) ReternToInitial();
}

}  // namespace Game::Shop
