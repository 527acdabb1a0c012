#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Label;
}

namespace Game::GlobalComponent::Qwest {

class Qwest;

/// Counts a timed quest down, shows the time left, and fails the quest when it is up.
class QwestTimerManager final : public engine::Component {
public:
    static void Describe(engine::Type<QwestTimerManager>& type);
    static engine::Ref<QwestTimerManager> Instance();

    void StartCountdown(float seconds, engine::Ref<Qwest> quest);
    void EndCountdown();
    /// Ends the countdown if it is this quest's.
    void QwestCanceled(engine::Ref<Qwest> quest);
    void AddAdditionalTime(float seconds) { currentTimerValue += seconds; }
    /// Adds a share of the starting time, and says so in the message log.
    void AddAdditionalTimeOfProcentMaxTime(float share);

    engine::Ref<engine::Label> TimerText;

private:
    void OnCreate() override { Service<QwestTimerManager>::Register(this); }
    void OnStep() override;
    void UpdateDisplay();

    bool countdown = false;
    float currentTimerValue = 0;
    float maxTimerValue = 0;
    engine::Ref<Qwest> currentQwest;
    /// What the text shows; it is written only when one of them changes.
    float displayedMin = 0;
    float displayedSec = 0;
};

}  // namespace Game::GlobalComponent::Qwest
