/*
 * Brings spent points from the store into the upgrade table and derives the statistics and the
 * stamina from it. SaveStat writes the store alone; UpdateSpentPoints copies the points into the
 * rows, where ActualValue uses them as an index into values. UpdateStats reads the table, so it
 * has to come after UpdateSpentPoints, as in Init.
 */
#include "game/missions/progression/stats_manager.hpp"

#include "game/foundation/profile/base_profile.hpp"

using namespace engine;

namespace Game::Character::Stats {

DESCRIBE(StatsMas) {
    FIELDS(name, stat, values, bonusvalue);
    STATE(SpentPoints);
}

DESCRIBE(UpgradeList) {
    DescribeList(type);
    FIELDS(ResetValues);
    METHODS(Reset, ResetBonusValues);
}

// The pointer leads to the row inside m_Details, so a write through it changes the table itself.
StatsMas* UpgradeList::GetStatMas(StatsList stat) {
    const auto row = std::ranges::find(m_Details, stat, &StatsMas::stat);
    return row == m_Details.end() ? nullptr : &*row;
}

void UpgradeList::Reset() {
    for (const StatsList stat : EnumValues<StatsList>()) {
        if (stat != StatsList::none) Add({.name = EnumName(stat), .stat = stat});
    }
}

void UpgradeList::ResetBonusValues() {
    for (StatsMas& row : m_Details) row.bonusvalue = 0;
}

DESCRIBE(StatsManager) {
    FIELDS(TimeForFullStaminaRegeneration, stamina, upgradeValues);
    METHODS(GetPlayerStat, GetStat, SaveStat);
}

int StatsManager::GetStat(StatsList stat) {
    // The clamp keeps the index within the six values of a default row: a stored 7 reads as 5.
    return std::clamp(BaseProfile::ResolveValue(EnumName(stat), 0), 0, kMaxSpentPoints);
}

void StatsManager::SaveStat(StatsList stat, int spentPoints) { BaseProfile::StoreValue(spentPoints, EnumName(stat)); }

void StatsManager::Init() {
    UpdateSpentPoints();
    UpdateStats(true);
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    const StatsMas* row = upgradeValues->GetStatMas(stat);
    return row ? row->ActualValue() : 0;
}

void StatsManager::UpdateSpentPoints() {
    for (StatsMas& row : upgradeValues->m_Details) row.SpentPoints = GetStat(row.stat);
}

void StatsManager::UpdateStats(bool resetCurrent) {
    const float maximum = GetPlayerStat(StatsList::Stamina);
    stamina->Setup(resetCurrent ? maximum : stamina->Current, maximum);
    // An empty bar refills in the same time at any maximum: 120 over 60 seconds gives 2 per
    // second.
    stamina->RegenPerSecond = stamina->Max / static_cast<float>(TimeForFullStaminaRegeneration);
}

}  // namespace Game::Character::Stats
