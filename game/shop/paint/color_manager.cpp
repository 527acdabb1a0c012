#include "game/shop/paint/color_manager.hpp"

#include "engine/render/material.hpp"
#include "game/shop/loadout/player_store_profile.hpp"

using namespace engine;

namespace Game::Shop {
namespace {

constexpr const char* kPaintProperty = "Color";

}  // namespace

void ColorManager::EquipTexture(Color color) {
    if (*curMaterial) (*curMaterial)->SetVector(kPaintProperty, {color.r, color.g, color.b, color.a});
}

Color ColorManager::GetCurentParmeters() {
    const auto found = TextureParameterses->find(*curentCharecterControlerID);
    return found == TextureParameterses->end() ? kClear : found->second.color;
}

void ColorManager::SaveTextureParameters() { PlayerStoreProfile::SaveLoadout(); }

void ColorManager::Init() {
    *curentCharecterControlerID = PlayerStoreProfile::CurrentLoadout().CurentTransformerID;
    if (TextureParameterses->contains(*curentCharecterControlerID)) EquipTexture(GetCurentParmeters());
}

void ColorManager::BuyPainting(int id) {
    const Vec4 paint = (*curMaterial)->Vectors.at(kPaintProperty);
    TextureParameterses->try_emplace(id, TextureParameters{{paint.x, paint.y, paint.z, paint.w}});
}

void ColorManager::Notify(Items::ItemsTypes /*itemTipe*/, PanelAction action) {
    if (action == PanelAction::Close) ReternToInitial();
}

}  // namespace Game::Shop
