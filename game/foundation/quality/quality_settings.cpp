#include "engine/ui/controls.hpp"
#include "game/foundation/quality/quality_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::Quality {

/// Chooses one quality level, and shows whether that is the current one.
class QualityButton final : public Component {
public:
    static void Describe(Type<QualityButton>& type);

    void SetQualityLvl() { QualityManager::ChangeQuality(QualityLvl, ApplyNow); }

    bool ApplyNow = false;
    QualityLvls QualityLvl = QualityLvls::Low;
    Ref<Object> OnStateObject;
    Ref<Object> OffStateObject;

private:
    void OnCreate() override { QualityManager::updateQuality->Add(this, &QualityButton::Refresh); }
    void OnEnable() override { Refresh(); }

    void Refresh() {
        const bool current = QualityManager::QualityLvl() == QualityLvl;
        OnStateObject->SetActive(current);
        OffStateObject->SetActive(!current);
    }
};

DESCRIBE(QualityButton) {
    FIELDS(ApplyNow, QualityLvl, OnStateObject, OffStateObject);
    METHODS(SetQualityLvl);
}

/// Makes the slider below it show and set the view distance.
class QualitySlider final : public Component {
public:
    static void Describe(Type<QualitySlider>& type);

    void ChangeValue(float metres) {
        if (refreshing) return;
        ApplyNow ? QualityManager::ChangeCameraCliping(metres) : QualityManager::SetFarClipPlane(ToInt(metres));
    }

    bool ApplyNow = false;

private:
    void OnCreate() override { QualityManager::updateQuality->Add(this, &QualitySlider::Refresh); }
    void OnEnable() override { Refresh(); }

    // Setting the range moves the slider, which must not be taken for the player's choice.
    void Refresh() {
        const auto slider = FindInChildren<Slider>();
        refreshing = true;
        slider->SetRange(QualityManager::MinFarClipPlane, QualityManager::MaxFarClipPlane);
        slider->SetValue(static_cast<float>(QualityManager::FarClipPlane()));
        refreshing = false;
    }

    bool refreshing = false;
};

DESCRIBE(QualitySlider) {
    FIELDS(ApplyNow);
    METHODS(ChangeValue);
}

}  // namespace Game::GlobalComponent::Quality
