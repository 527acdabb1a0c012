#include "game/missions/achievements/achievement.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"

using namespace engine;
using namespace Game::Vehicle;

namespace {

/// Drive a taxi for ten minutes, in as many goes as it takes.
class TaxiDriverAchievement final : public Achievement {
public:
    static void Describe(Type<TaxiDriverAchievement>& type);

    void Init() override {
        achiveParams = {.achiveTarget = StartTime};
        timeLeft = StartTime;
    }

    void SaveAchiev() override {
        achiveParams.achiveCounter = StartTime - ToInt(timeLeft);
        Achievement::SaveAchiev();
    }

    void LoadAchiev() override {
        Achievement::LoadAchiev();
        timeLeft = static_cast<float>(StartTime - Clamp(achiveParams.achiveCounter, 0, StartTime));
    }

private:
    static constexpr int StartTime = 600;

    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override {
        if (vehicle->VehicleSpecificPrefab && vehicle->VehicleSpecificPrefab->Name == VehicleList::Taxi)
            isTimerOn = true;
    }
    void GetOutVehicleEvent(Ref<DrivableVehicle>) override { isTimerOn = false; }
    void PlayerDeadEvent(DethType) override { isTimerOn = false; }

    void OnLateFrame() override {
        if (!isTimerOn) return;
        timeLeft -= Time::Delta();
        if (timeLeft > 0) return;
        isTimerOn = false;
        AchievComplite();
    }

    float timeLeft = StartTime;
    bool isTimerOn = false;
};

DESCRIBE(TaxiDriverAchievement) { STATE(timeLeft, isTimerOn); }

/// Sink a tank.
class DrownTankAchievement final : public Achievement {
    void VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) override {
        if (vehicle.As<DrivableTank>()) AchievComplite();
    }
};

REGISTER_TYPE(DrownTankAchievement);

}  // namespace
