#pragma once

#include "game/character/damage/character_stat.hpp"
#include "game/foundation/utilities/base_list_scriptable.hpp"
#include "game/missions/progression/stats_list.hpp"

namespace Game::Character::Stats {

/// One row of the upgrade table: a statistic's value for each number of spent points.
struct StatsMas {
    static void Describe(engine::Type<StatsMas>& type);

    float ActualValue() const { return values.at(SpentPoints) + bonusvalue; }

    std::string name;
    StatsList stat = StatsList::none;
    std::vector<float> values = std::vector<float>(kMaxSpentPoints + 1);
    int SpentPoints = 0;
    float bonusvalue = 0;
};

/// The upgrade table.
class UpgradeList final : public BaseListScriptable<StatsMas> {
public:
    static void Describe(engine::Type<UpgradeList>& type);

    /// None for a statistic without a row.
    StatsMas* GetStatMas(StatsList stat);
    /// Appends a row of zeros for every statistic.
    void Reset();
    void ResetBonusValues();

    /// The inspector's button for `Reset`.
    bool ResetValues = false;
};

/// The player's upgradable statistics and stamina.
class StatsManager {
public:
    static void Describe(engine::Type<StatsManager>& type);

    /// The stored spent points, 0..5.
    static int GetStat(StatsList stat);
    static void SaveStat(StatsList stat, int spentPoints);

    void Init();
    /// 0 for a statistic without a row.
    float GetPlayerStat(StatsList stat) const;
    /// Until this, upgrades that were bought have no effect.
    void UpdateSpentPoints();
    void UpdateStats(bool resetCurrent);

    int TimeForFullStaminaRegeneration = 60;
    std::shared_ptr<CharacterStat> stamina = std::make_shared<CharacterStat>("Stamina");
    engine::Ref<UpgradeList> upgradeValues;
};

}  // namespace Game::Character::Stats
