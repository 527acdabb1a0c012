/*
 * Decides at the start whether the stored progress is of an older format, and if so replaces it
 * with converted amounts. The order matters: the old values are read into members, the profile is
 * cleared, the new amounts are written and saved, and only then is the version key set. A start
 * that finds the current key leaves the store alone.
 */
#include "game/foundation/scenes/sync_stored_data.hpp"

#include <regex>

#include "engine/os/preferences.hpp"
#include "engine/ui/label.hpp"
#include "game/character/damage/weapon_name_list.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;

DESCRIBE(SyncStoredData) {
    FIELDS(work, VersionKey, MoneyExchangeRate, ExpExchangeRate, debug, Panel);
    METHODS(ClearAllPrefs);
}

void SyncStoredData::ClearAllPrefs() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void SyncStoredData::OnStart() {
    if (!work) return;
    if (UserHaventActualVersionKey()) {
        if (HaveDataForSave()) UpdateData();
        // Also without anything to convert: what is earned from now on must not pass for an old save.
        AddVersionKey();
    }
    // Runs with or without a conversion, so a panel that the scene left visible is hidden too.
    After(kMessageSeconds, &SyncStoredData::DisablePanel);
}

bool SyncStoredData::UserHaventActualVersionKey() {
    const std::optional<Preferences::Entry> stored = Preferences::Find(VersionKeyHesh);
    const std::string* version = stored ? std::get_if<std::string>(&*stored) : nullptr;
    if (version && *version == VersionKey) {
        debug->SetText("User already have version actual key");
        return false;
    }
    // A readable version that differs from the current one, such as "1.4", is proof enough of an
    // old profile. Text such as "1.4b" is no version, and the shop's data decides instead.
    if (version && IsVersion(*version)) return true;
    if (!HoldsCurrentData()) return true;
    if (!stored) AddVersionKey();
    return false;
}

bool SyncStoredData::IsVersion(const std::string& text) {
    static const std::regex version(R"(\d+(\.\d+)*)");
    return std::regex_match(text, version);
}

bool SyncStoredData::HoldsCurrentData() {
    return BaseProfile::HasKey(std::string(Game::Shop::ShopManager::BIKeysArrayName) +
                               BaseProfile::ArrayLengthInteline);
}

// Also gathers what `UpdateData` converts, so it has to run before the profile is cleared. Each
// old weapon is paid out as money: 500 money and two weapons give 500 + 2 * 3000 = 6500.
bool SyncStoredData::HaveDataForSave() {
    currentMoney = PlayerInfoManager::Money();
    currentExp = PlayerInfoManager::Experience();
    currentSP = PlayerInfoManager::UpgradePoints();
    for (const WeaponNameList weapon : EnumValues<WeaponNameList>()) {
        if (Game::Shop::PlayerStoreProfile::GetOldWeapon(EnumName(weapon))) currentMoney += kOldWeaponWorth;
    }
    return currentMoney != 0 || currentExp != 0;
}

void SyncStoredData::UpdateData() {
    ClearAllPrefs();
    ConvertStats();
    ShowMessage();
}

void SyncStoredData::ConvertStats() {
    // With a rate of 0.5, 6500 old money becomes 3250. Upgrade points have no rate and carry over
    // unchanged.
    newMoney = ToInt(MoneyExchangeRate * static_cast<float>(currentMoney));
    newExp = ToInt(ExpExchangeRate * static_cast<float>(currentExp));
    PlayerInfoManager::SetMoney(newMoney);
    PlayerInfoManager::SetExperience(newExp);
    PlayerInfoManager::SetUpgradePoints(currentSP);
    // The old values are gone from the store already; these must not wait for a later save.
    PlayerInfoManager::Instance()->SaveAllInfoValues();
}

void SyncStoredData::AddVersionKey() {
    // Flushed at once, since a key lost after a conversion could let the next start convert the
    // converted amounts again.
    Preferences::SetString(VersionKeyHesh, VersionKey);
    Preferences::Flush();
}

void SyncStoredData::ShowMessage() {
    debug->SetText(fmt::format("old money {0}, new money {1} \n old exp {2}, new exp {3}", currentMoney, newMoney,
                               currentExp, newExp));
    Panel->SetActive(true);
}

void SyncStoredData::DisablePanel() { Panel->SetActive(false); }
