#pragma once

#include "engine/engine.hpp"
#include "game/foundation/services/service.hpp"

class MenuPanelManager;
namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace Game::GlobalComponent {

class Metro;
class MetroManager;

/// The map of the stations in the metro: it pauses the game, shows where the hero is and which station is chosen,
/// and makes the chosen one pulse.
class MetroPanel final : public engine::Component {
public:
    /// How the chosen station's mark pulses.
    struct AnimationSetup {
        static void Describe(engine::Type<AnimationSetup>& type);

        float Scale = 2;
        engine::Color StartColor;
        engine::Color EndColor;
        /// Seconds of one pulse.
        float timePerFrame = 2;
    };

    static void Describe(engine::Type<MetroPanel>& type);
    /// Also while its panel is hidden, before that was ever shown; none in a scene without one.
    static engine::Ref<MetroPanel> Instance() { return Service<MetroPanel>::Found(engine::Inactive::Include); }

    void Open();
    void CheckSelected();
    engine::Ref<MetroManager> metroManager();

    engine::Ref<engine::Sprite> MenuMapSprite;
    engine::Ref<engine::Sprite> MetroMapSprite;
    float NormalScale = 16;
    engine::Ref<engine::Animator> MetroPaneleAnimator;
    engine::Ref<MenuPanelManager> MenuManager;
    AnimationSetup AnimationSettings;

private:
    static constexpr float kColorRate = 8;
    static constexpr float kScaleRate = 2;

    void OnCreate() override { Service<MetroPanel>::Register(this); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void AnimateTerminus();

    engine::Ref<MetroManager> manager;
    engine::Ref<Metro> animatedMetro;
    float timer = 0;
    bool enabledOnce = false;
};

}  // namespace Game::GlobalComponent
