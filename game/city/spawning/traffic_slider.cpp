/*
 * Links a slider to the quality settings: creation registers it, start shows the stored pedestrian
 * count, and a change writes one whole number to both the pedestrian and the vehicle count.
 */
#include "game/city/spawning/traffic_slider.hpp"

#include "engine/ui/controls.hpp"
#include "game/foundation/quality/quality_manager.hpp"

using namespace engine;
using Game::GlobalComponent::Quality::QualityManager;

namespace Game::Traffic {

DESCRIBE(TrafficSlider) { METHODS(ChangeDensity); }

void TrafficSlider::OnCreate() { *DensitySlider = Find<Slider>(); }

void TrafficSlider::UpdteValue() {
    // Without a registered slider the call does nothing.
    if (*DensitySlider) (*DensitySlider)->SetValue(static_cast<float>(QualityManager::CountPedestrians()));
}

void TrafficSlider::ChangeDensity(float density) {
    QualityManager::SetCountPedestrians(ToInt(density));
    QualityManager::SetCountVehicles(ToInt(density));
}

}  // namespace Game::Traffic
