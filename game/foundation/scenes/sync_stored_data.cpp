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

namespace {

/// Converts the progress of a player who comes from an older save format.
class SyncStoredData final : public Component {
public:
    static void Describe(Type<SyncStoredData>& type);

    void ClearAllPrefs() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

    bool work = false;
    std::string VersionKey;
    float MoneyExchangeRate = 0;
    float ExpExchangeRate = 0;
    Ref<Label> debug;
    /// Shows the message for a few seconds after a conversion.
    Ref<Object> Panel;

private:
    static constexpr const char* VersionKeyHesh = "VersionKey";
    static constexpr int kOldWeaponWorth = 3000;
    static constexpr float kMessageSeconds = 5;

    void OnStart() override {
        if (!work) return;
        if (UserHaventActualVersionKey()) {
            if (HaveDataForSave()) UpdateData();
            // Also without anything to convert: what is earned from now on must not pass for an old save.
            AddVersionKey();
        }
        After(kMessageSeconds, &SyncStoredData::DisablePanel);
    }

    /// Only a profile that is really old is converted, since the conversion resets the progress. One says so with
    /// another version; one without a version that cannot be read is old unless it holds what only this version
    /// writes, and a damaged version key stays as it is.
    bool UserHaventActualVersionKey() {
        const std::optional<Preferences::Entry> stored = Preferences::Find(VersionKeyHesh);
        const std::string* version = stored ? std::get_if<std::string>(&*stored) : nullptr;
        if (version && *version == VersionKey) {
            debug->SetText("User already have version actual key");
            return false;
        }
        if (version && IsVersion(*version)) return true;
        if (!HoldsCurrentData()) return true;
        if (!stored) AddVersionKey();
        return false;
    }

    static bool IsVersion(const std::string& text) {
        static const std::regex version(R"(\d+(\.\d+)*)");
        return std::regex_match(text, version);
    }

    /// The shop's tables took the place of the old format's weapon flags, and the game scene's first start writes them.
    static bool HoldsCurrentData() {
        return BaseProfile::HasKey(std::string(Game::Shop::ShopManager::BIKeysArrayName) +
                                   BaseProfile::ArrayLengthInteline);
    }

    bool HaveDataForSave() {
        currentMoney = PlayerInfoManager::Money();
        currentExp = PlayerInfoManager::Experience();
        currentSP = PlayerInfoManager::UpgradePoints();
        for (const WeaponNameList weapon : EnumValues<WeaponNameList>()) {
            if (Game::Shop::PlayerStoreProfile::GetOldWeapon(EnumName(weapon))) currentMoney += kOldWeaponWorth;
        }
        return currentMoney != 0 || currentExp != 0;
    }

    void UpdateData() {
        ClearAllPrefs();
        ConvertStats();
        ShowMessage();
    }

    void ConvertStats() {
        newMoney = ToInt(MoneyExchangeRate * static_cast<float>(currentMoney));
        newExp = ToInt(ExpExchangeRate * static_cast<float>(currentExp));
        PlayerInfoManager::SetMoney(newMoney);
        PlayerInfoManager::SetExperience(newExp);
        PlayerInfoManager::SetUpgradePoints(currentSP);
        // The old values are gone from the store already; these must not wait for a later save.
        PlayerInfoManager::Instance()->SaveAllInfoValues();
    }

    void AddVersionKey() {
        Preferences::SetString(VersionKeyHesh, VersionKey);
        Preferences::Flush();
    }

    void ShowMessage() {
        debug->SetText(fmt::format("old money {0}, new money {1} \n old exp {2}, new exp {3}", currentMoney, newMoney,
                                   currentExp, newExp));
        Panel->SetActive(true);
    }

    void DisablePanel() { Panel->SetActive(false); }

    std::int64_t currentMoney = 0;
    int currentSP = 0;
    int currentExp = 0;
    int newMoney = 0;
    int newExp = 0;
};

DESCRIBE(SyncStoredData) {
    FIELDS(work, VersionKey, MoneyExchangeRate, ExpExchangeRate, debug, Panel);
    METHODS(ClearAllPrefs);
}

}  // namespace
