#pragma once

#include "game/shop/panels/shop_info_panel.hpp"

namespace engine {
class Checkbox;
class ChoiceGroup;
class Slider;
}  // namespace engine

namespace Game::Shop {

/// The info panel of paint, with a toggle for each colour.
class ShopInfoPanelColorChanger final : public ShopInfoPanel {
public:
    static void Describe(engine::Type<ShopInfoPanelColorChanger>& type);

    void ShowInfo(Item item) override;
    static void SaveChanges();

    /// The parents of the toggles. There are no designs to choose from.
    engine::Ref<engine::Object> ColorsContent;
    engine::Ref<engine::Object> DisiginsContent;
    engine::Ref<engine::Checkbox> TogglePrefab;
    engine::Ref<engine::Slider> DensityX;
    engine::Ref<engine::Slider> DensityY;

private:
    void GenerateUI(const std::vector<engine::Color>& colors);
    void SetCurentUIParameters() const;

    std::vector<engine::Ref<engine::Checkbox>> colorToggels;
};

/// Passes the chosen colour on to the colour service.
class ToggleSender final : public engine::Component {
public:
    static void Describe(engine::Type<ToggleSender>& type);

    void SendParameters() const;

    engine::Ref<engine::ChoiceGroup> ColorGroup;
};

}  // namespace Game::Shop
