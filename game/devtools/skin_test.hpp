#pragma once

#include "engine/dev/dev_gui.hpp"
#include "engine/engine.hpp"

namespace Game::Devtools {

/// Shows the overlay's standard controls in four windows that a developer can drag, each in one of three looks: a
/// demonstration of the skins.
class SkinTest final : public engine::Component {
public:
    static void Describe(engine::Type<SkinTest>& type);

    /// Draws the four windows of every such demonstration in the scene.
    static void DrawAll();

    std::array<engine::DevGui::Skin, 3> skins{engine::DevGui::Skin::Dark, engine::DevGui::Skin::Light,
                                              engine::DevGui::Skin::Classic};
    std::array<engine::Rect, 4> windows{
        {{20, 380, 240, 150}, {270, 380, 240, 150}, {20, 60, 240, 300}, {270, 60, 240, 300}}};
    bool toggle = false;
    float sliderValue = 0.5f;
    float scrollerValue = 0;
    std::string fieldText = "Text field";
    engine::Vec2 scrollPosition;
    std::vector<std::string> entries = std::vector<std::string>(kEntryCount);
    int chosenEntry = 0;

private:
    static constexpr int kEntryCount = 20;

    void OnCreate() override;
    void Draw();
    void DrawLabelsAndButtons();
    void DrawToggles();
    void DrawBoxesAndSliders();
    void DrawList();
};

}  // namespace Game::Devtools
