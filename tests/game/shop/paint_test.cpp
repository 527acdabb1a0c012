#include "engine/render/material.hpp"
#include "game/shop/paint/color_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using Game::Items::ItemsTypes;
using Game::Shop::ColorManager;

namespace {

class PaintTest : public RunTest {};

// The colour manager waits on the paint's panel like any other waiter: only the closing of that panel puts its colour
// back on the material.
TEST_F(PaintTest, TheClosingOfThePaintsPanelPutsBackTheColourManagersColour) {
    Material coat;
    *ColorManager::curMaterial = &coat;
    ColorManager& paint = ColorManager::Instance();
    paint.initialParameters.color = {1, 0, 0, 1};
    EventAdministrator::AddWaiting(paint, ItemsTypes::ColorChanger);

    ColorManager::EquipTexture({0, 0, 1, 1});
    EventAdministrator::Notify(ItemsTypes::ColorChanger, PanelAction::Open);
    EventAdministrator::Notify(ItemsTypes::Clothes, PanelAction::Close);
    EXPECT_EQ(coat.Vectors.at("Color"), Vec4(0, 0, 1, 1));
    EventAdministrator::Notify(ItemsTypes::ColorChanger, PanelAction::Close);
    EXPECT_EQ(coat.Vectors.at("Color"), Vec4(1, 0, 0, 1));
    EventAdministrator::RemoveWaiting(paint, ItemsTypes::ColorChanger);
    *ColorManager::curMaterial = {};
}

}  // namespace
