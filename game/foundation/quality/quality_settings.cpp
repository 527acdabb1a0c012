/*
 * Two interface controls write settings through QualityManager and redraw themselves from the
 * stored values. They refresh when enabled and whenever updateQuality fires, so a level chosen on
 * one button also shows on the others.
 */
#include "game/foundation/quality/quality_settings.hpp"

#include "engine/ui/controls.hpp"

using namespace engine;

namespace Game::GlobalComponent::Quality {

DESCRIBE(QualityButton) {
    FIELDS(ApplyNow, QualityLvl, OnStateObject, OffStateObject);
    METHODS(SetQualityLvl);
}

void QualityButton::OnCreate() { QualityManager::updateQuality->Add(this, &QualityButton::Refresh); }

void QualityButton::Refresh() {
    const bool current = QualityManager::QualityLvl() == QualityLvl;
    OnStateObject->SetActive(current);
    OffStateObject->SetActive(!current);
}

DESCRIBE(QualitySlider) {
    FIELDS(ApplyNow);
    METHODS(ChangeValue);
}

void QualitySlider::ChangeValue(float metres) {
    if (refreshing) return;
    // Neither branch raises updateQuality, so the slider does not refresh itself in the middle of
    // a drag.
    ApplyNow ? QualityManager::ChangeCameraCliping(metres) : QualityManager::SetFarClipPlane(ToInt(metres));
}

void QualitySlider::OnCreate() { QualityManager::updateQuality->Add(this, &QualitySlider::Refresh); }

// Setting the range moves the slider, which must not be taken for the player's choice.
void QualitySlider::Refresh() {
    const auto slider = FindInChildren<Slider>();
    // While this is set, ChangeValue returns at once. Otherwise a value forced by the new range
    // could be stored before the real distance is read for SetValue.
    refreshing = true;
    slider->SetRange(QualityManager::MinFarClipPlane, QualityManager::MaxFarClipPlane);
    slider->SetValue(static_cast<float>(QualityManager::FarClipPlane()));
    refreshing = false;
}

}  // namespace Game::GlobalComponent::Quality
