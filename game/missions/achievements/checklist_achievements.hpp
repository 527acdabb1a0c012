/*
 * Shares the logic of achievements that finish when a list runs empty. `Init` takes the target
 * from the list, `TickOff` shortens the list and raises the counter, and saving writes the list
 * beside the ordinary progress. Loading replaces the list with what was still left.
 */
#pragma once

#include "game/foundation/profile/base_profile.hpp"
#include "game/missions/achievements/achievement.hpp"
#include "game/vehicles/body/vehicle_type.hpp"

/// An achievement that ticks the members of a list off. What is left of the list is stored as numbers.
template <class Kind>
class ChecklistAchievement : public Achievement {
public:
    // Only the pointer is kept, so the text must outlive the object, as a string literal does.
    explicit ChecklistAchievement(const char* keySuffix) : keySuffix_(keySuffix) {}

    // The list must hold its full contents by now, because its length becomes the target.
    void Init() override { achiveParams = {.achiveTarget = engine::Count(left)}; }

    void SaveAchiev() override {
        Achievement::SaveAchiev();
        std::vector<int> numbers;
        numbers.reserve(left.size());
        // Stored as enumerator values, so renumbering `Kind` would change the meaning of existing
        // saves.
        for (const Kind kind : left) numbers.push_back(static_cast<int>(kind));
        BaseProfile::StoreArray(numbers, achievementName + keySuffix_);
    }

    void LoadAchiev() override {
        Achievement::LoadAchiev();
        const auto numbers = BaseProfile::ResolveArray<int>(achievementName + keySuffix_);
        // With nothing stored the full list stays; a stored empty list, in contrast, clears it.
        if (!numbers) return;
        left.clear();
        for (const int number : *numbers) left.push_back(static_cast<Kind>(number));
    }

    std::vector<Kind> left;

protected:
    void TickOff(Kind kind) {
        // Kinds not on the list or already ticked off end here. One entry goes per call, so a kind
        // listed twice needs two events.
        if (!engine::RemoveFirst(left, kind)) return;
        if (!TargetReached()) ++achiveParams.achiveCounter;
        // The list decides completion, not the counter. From two entries, the first match gives 1
        // of 2 and the second empties the list and completes.
        if (left.empty()) AchievComplite();
    }

private:
    const char* keySuffix_;
};

/// Die in each of several ways.
class SuicideAchievment final : public ChecklistAchievement<DethType> {
public:
    static void Describe(engine::Type<SuicideAchievment>& type);

    SuicideAchievment() : ChecklistAchievement("deathYouNeed") {}

private:
    void PlayerDeadEvent(DethType deathKind) override;
};

/// Get into each of several vehicle models.
class CarThiefAchievement final : public ChecklistAchievement<Game::Vehicle::VehicleList> {
public:
    static void Describe(engine::Type<CarThiefAchievement>& type);

    CarThiefAchievement() : ChecklistAchievement("CarsList") {}

private:
    void GetIntoVehicleEvent(engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
};
