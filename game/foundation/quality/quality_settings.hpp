#pragma once

#include "game/foundation/quality/quality_manager.hpp"

namespace Game::GlobalComponent::Quality {

/// Chooses one quality level, and shows whether that is the current one.
class QualityButton final : public engine::Component {
public:
    static void Describe(engine::Type<QualityButton>& type);

    void SetQualityLvl() { QualityManager::ChangeQuality(QualityLvl, ApplyNow); }

    bool ApplyNow = false;
    QualityLvls QualityLvl = QualityLvls::Low;
    engine::Ref<engine::Object> OnStateObject;
    engine::Ref<engine::Object> OffStateObject;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};

/// Makes the slider below it show and set the view distance.
class QualitySlider final : public engine::Component {
public:
    static void Describe(engine::Type<QualitySlider>& type);

    void ChangeValue(float metres);

    bool ApplyNow = false;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    bool refreshing = false;
};

}  // namespace Game::GlobalComponent::Quality
