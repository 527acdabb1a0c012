#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/missions/achievements/achievement.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"

using namespace engine;
using Game::Vehicle::VehicleList;

namespace {

/// An achievement that ticks the members of a list off. What is left of the list is stored as numbers.
template <class Kind>
class ChecklistAchievement : public Achievement {
public:
    explicit ChecklistAchievement(const char* keySuffix) : keySuffix_(keySuffix) {}

    void Init() override { achiveParams = {.achiveTarget = Count(left)}; }

    void SaveAchiev() override {
        Achievement::SaveAchiev();
        std::vector<int> numbers;
        numbers.reserve(left.size());
        for (const Kind kind : left) numbers.push_back(static_cast<int>(kind));
        BaseProfile::StoreArray(numbers, achievementName + keySuffix_);
    }

    void LoadAchiev() override {
        Achievement::LoadAchiev();
        const auto numbers = BaseProfile::ResolveArray<int>(achievementName + keySuffix_);
        if (!numbers) return;
        left.clear();
        for (const int number : *numbers) left.push_back(static_cast<Kind>(number));
    }

    std::vector<Kind> left;

protected:
    void TickOff(Kind kind) {
        if (!RemoveFirst(left, kind)) return;
        if (!TargetReached()) ++achiveParams.achiveCounter;
        if (left.empty()) AchievComplite();
    }

private:
    const char* keySuffix_;
};

/// Die in each of several ways.
class SuicideAchievment final : public ChecklistAchievement<DethType> {
public:
    static void Describe(Type<SuicideAchievment>& type);

    SuicideAchievment() : ChecklistAchievement("deathYouNeed") {}

private:
    void PlayerDeadEvent(DethType deathKind) override {
        Log::Info("deth = {}", EnumName(deathKind));
        TickOff(deathKind);
    }
};

DESCRIBE(SuicideAchievment) { type.Field("deathYouNeed", &SuicideAchievment::left); }

/// Get into each of several vehicle models.
class CarThiefAchievement final : public ChecklistAchievement<VehicleList> {
public:
    static void Describe(Type<CarThiefAchievement>& type);

    CarThiefAchievement() : ChecklistAchievement("CarsList") {}

private:
    void GetIntoVehicleEvent(Ref<Game::Vehicle::DrivableVehicle> vehicle) override {
        if (!vehicle->VehicleSpecificPrefab) return;
        const VehicleList model = vehicle->VehicleSpecificPrefab->Name;
        if (*Game::Managers::GameManager::ShowDebugs && Contains(left, model))
            Log::Info("Dude, You stole my {}", EnumName(model));
        TickOff(model);
    }
};

DESCRIBE(CarThiefAchievement) { type.Field("carsYouNeed", &CarThiefAchievement::left); }

}  // namespace
