#pragma once

#include "engine/engine.hpp"

namespace engine {
class Label;
}

/// Converts the progress of a player who comes from an older save format.
class SyncStoredData final : public engine::Component {
public:
    static void Describe(engine::Type<SyncStoredData>& type);

    void ClearAllPrefs();

    bool work = false;
    std::string VersionKey;
    float MoneyExchangeRate = 0;
    float ExpExchangeRate = 0;
    engine::Ref<engine::Label> debug;
    /// Shows the message for a few seconds after a conversion.
    engine::Ref<engine::Object> Panel;

private:
    static constexpr const char* VersionKeyHesh = "VersionKey";
    static constexpr int kOldWeaponWorth = 3000;
    static constexpr float kMessageSeconds = 5;

    void OnStart() override;

    /// Only a profile that is really old is converted, since the conversion resets the progress. One says so with
    /// another version; one without a version that cannot be read is old unless it holds what only this version
    /// writes, and a damaged version key stays as it is.
    bool UserHaventActualVersionKey();
    static bool IsVersion(const std::string& text);
    /// The shop's tables took the place of the old format's weapon flags, and the game scene's first start writes them.
    static bool HoldsCurrentData();
    bool HaveDataForSave();
    void UpdateData();
    void ConvertStats();
    void AddVersionKey();
    void ShowMessage();
    void DisablePanel();

    std::int64_t currentMoney = 0;
    int currentSP = 0;
    int currentExp = 0;
    int newMoney = 0;
    int newExp = 0;
};
