/*
 * Builds a toggle for each colour of the paint item shown and marks the one that the current
 * character wears. A toggle carries its colour as the tint of its face: ToggleSender reads it from
 * the chosen toggle and hands it to ColorManager, which paints and saves.
 */
#include "game/shop/paint/shop_info_panel_color_changer.hpp"

#include "engine/render/material.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/utilities/game_utils.hpp"
#include "game/shop/items/game_item_color_changer.hpp"
#include "game/shop/paint/color_manager.hpp"

using namespace engine;

namespace Game::Shop {
namespace {

constexpr float kFirstDensity = 12;
constexpr float kMostDensity = 10;

}  // namespace

DESCRIBE(ShopInfoPanelColorChanger) {
    FIELDS(ColorsContent, DisiginsContent, TogglePrefab, DensityX, DensityY);
    METHODS(SaveChanges);
}

void ShopInfoPanelColorChanger::ShowInfo(Item item) {
    ShopInfoPanel::ShowInfo(item);
    const auto colorChanger = item.As<Items::GameItemColorChanger>();
    // Set before the toggles appear, so that a choice paints the material of the item on show.
    if (colorChanger) *ColorManager::curMaterial = colorChanger->SkinMaterial;
    // An item of another kind gets an empty list, which still clears the toggles of the item
    // before.
    GenerateUI(colorChanger ? colorChanger->Colors : std::vector<Color>());
    for (const Ref<Slider> density : {DensityX, DensityY}) density->SetMax(kMostDensity);
}

void ShopInfoPanelColorChanger::GenerateUI(const std::vector<Color>& colors) {
    ExtensionMethods::DestroyChildrens(*ColorsContent);
    ExtensionMethods::DestroyChildrens(*DisiginsContent);
    // The list must be emptied along with the destroyed children. Its size also numbers the new
    // toggles, the first of which gets 1.
    colorToggels.clear();
    for (const Color color : colors) {
        const Ref<Checkbox> toggle = colorToggels.emplace_back(CopyOf(TogglePrefab, ColorsContent));
        toggle->Face->SetTint(color);
        // The toggles share the group found on their parent, which is how one choice is kept among
        // them.
        toggle->SetGroup(ColorsContent->Find<ChoiceGroup>());
        // Numbered, so that the guide and the playtests can point at one of them.
        toggle->Host().SetName(fmt::format("{}{}", TogglePrefab->Host().Name(), colorToggels.size()));
        // The template lies hidden in the panel, where its call is bound.
        toggle->Host().SetActive(true);
    }
    SetCurentUIParameters();
    Log::Info("Shop UI is generated");
}

void ShopInfoPanelColorChanger::SetCurentUIParameters() const {
    for (const Ref<Checkbox> toggle : colorToggels) {
        // Compares the tint exactly. A character without a colour counts as transparent black, so
        // no toggle is switched on unless one has that very tint.
        if (toggle->Face->Tint() == ColorManager::GetCurentParmeters()) toggle->SetOn(true);
    }
    for (const Ref<Slider> density : {DensityX, DensityY}) density->SetValue(kFirstDensity);
}

void ShopInfoPanelColorChanger::SaveChanges() { ColorManager::SaveTextureParameters(); }

DESCRIBE(ToggleSender) {
    FIELDS(ColorGroup);
    METHODS(SendParameters);
}

void ToggleSender::SendParameters() const {
    // With nothing chosen in the group, the current paint stays as it is.
    if (const auto chosen = ColorGroup->Chosen()) ColorManager::ChooseColor(chosen->Face->Tint());
}

}  // namespace Game::Shop
