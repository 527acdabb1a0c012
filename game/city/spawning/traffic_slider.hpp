#pragma once

#include "engine/engine.hpp"

namespace engine {
class Slider;
}

namespace Game::Traffic {

/// The setting for the density of traffic, beside its slider.
class TrafficSlider final : public engine::Component {
public:
    static void Describe(engine::Type<TrafficSlider>& type);
    /// Shows the stored count of pedestrians.
    static void UpdteValue();

    static inline engine::PerRun<engine::Ref<engine::Slider>> DensitySlider;

    void ChangeDensity(float density);

private:
    void OnCreate() override;
    void OnStart() override { UpdteValue(); }
};

}  // namespace Game::Traffic
