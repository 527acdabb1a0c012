/*
 * Declares the two vehicle achievements: one gathers time while a timer is on, the other finishes
 * on a single event.
 */
#pragma once

#include "game/missions/achievements/achievement.hpp"

/// Drive a taxi for ten minutes, in as many goes as it takes.
class TaxiDriverAchievement final : public Achievement {
public:
    static void Describe(engine::Type<TaxiDriverAchievement>& type);

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;

private:
    // In seconds; also the target, so progress reads as seconds driven.
    static constexpr int StartTime = 600;

    void GetIntoVehicleEvent(engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    // Only pauses: `timeLeft` is kept for the next ride.
    void GetOutVehicleEvent(engine::Ref<Game::Vehicle::DrivableVehicle>) override { isTimerOn = false; }
    void PlayerDeadEvent(DethType) override { isTimerOn = false; }
    void OnLateFrame() override;

    // Keeps fractions of a second, which the whole-number counter cannot.
    float timeLeft = StartTime;
    bool isTimerOn = false;
};

/// Sink a tank.
class DrownTankAchievement final : public Achievement {
    void VehicleDrawingEvent(engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
};
