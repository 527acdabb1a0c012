#pragma once

#include "engine/engine.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace engine {
class AspectFit;
class GridLayout;
class Label;
class Picture;
}  // namespace engine
namespace Game::Items {
class GameItemPowerUp;
}

namespace Game::Shop {

/// The timer of one active power-up.
class PowerUpTimeStatusItem final : public engine::Component {
public:
    static void Describe(engine::Type<PowerUpTimeStatusItem>& type);

    void Init(engine::Ref<Items::GameItemPowerUp> powerUp);
    void ShowDescription() const;

    engine::Ref<engine::Picture> ShowedImage;
    /// Both are optional.
    engine::Ref<engine::Picture> Filler;
    engine::Ref<engine::Label> TimerText;
    bool ShowDescriptionOnClick = false;

private:
    /// Seconds that it may run away from the power-up's own count.
    static constexpr float MaxTimeDiff = 4;
    static constexpr float DescriptionShowedTime = 3;

    void OnFrame() override;
    int Minutes() const;
    int Seconds() const;

    engine::Ref<Items::GameItemPowerUp> CurrentPowerUp;
    float remainingTime = 0;
};

/// The row of timers on the game's display.
class PowerUpTimeStatusPanel final : public engine::Component {
public:
    static void Describe(engine::Type<PowerUpTimeStatusPanel>& type);

    engine::Ref<engine::Object> ContentContainer;
    engine::Ref<PowerUpTimeStatusItem> StatusItemPrefab;
    engine::Ref<engine::AspectFit> RatioFitter;
    engine::Ref<engine::GridLayout> GridLayoutGroup;
    float AdditionalAspectRatio = 0.5f;
    /// 0 is no limit, for both. A power-up with more seconds left than the second gets no timer.
    int MaxShowedItemsCount = 0;
    int MinRemainingDurationToShow = 0;

private:
    static constexpr float CheckActualPowerUpPeriod = 2;

    void OnEnable() override { CheckActualPowerUp(); }
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void CheckActualPowerUp();
    void DropEndedTimers();
    void FillContent();
    void FitRow() const;

    engine::OrderedMap<engine::Ref<Items::GameItemPowerUp>, engine::Ref<PowerUpTimeStatusItem>> powerUpToStatus;
    SlowUpdateProc slowUpdateProc{[this] { CheckActualPowerUp(); }, CheckActualPowerUpPeriod};
};

}  // namespace Game::Shop
