#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::Character {

/// The names are keys of saves.
enum class PlayerInfoType {
    Money,
    Gems,
    Experience,
    LvL,
    VipLvL,
    UpgradePoints,
    AllReceivedGems,
    TotalReceivedMoney,
    TotalSpentMoney,
    TotalTimeInGame
};

/// The wallet: the one store of the player's countable progress. It lives across scenes.
class PlayerInfoManager final : public engine::Component {
public:
    /// Gets the new value.
    using OnInfoValueChanged = engine::Listener<int>;

    static constexpr int UniversalMaxValue = 1'000'000;
    static constexpr int MoneyMaxValue = 2'147'000'000;
    static constexpr int VipLvLmaxValue = 10;
    static constexpr int LevelMaxValue = 50;

    static void Describe(engine::Type<PlayerInfoManager>& type);
    /// None before a wallet exists.
    static engine::Ref<PlayerInfoManager> Instance() { return Service<PlayerInfoManager>::Registered(); }

    /// The progress reset. The lifetime totals stay, and the player gets back every gem ever received.
    static void ClearPlayerInfo();
    /// Every value back to its default, storing nothing: for a store that has been emptied.
    static void ResetPlayerInfo();

    static int Money() { return Get(PlayerInfoType::Money); }
    static int Gems() { return Get(PlayerInfoType::Gems); }
    static int AllRecievedGems() { return Get(PlayerInfoType::AllReceivedGems); }
    /// Gathered towards the next level.
    static int Experience() { return Get(PlayerInfoType::Experience); }
    static int Level() { return Get(PlayerInfoType::LvL); }
    static int VipLevel() { return Get(PlayerInfoType::VipLvL); }
    static int UpgradePoints() { return Get(PlayerInfoType::UpgradePoints); }
    static int TotalReceivedMoney() { return Get(PlayerInfoType::TotalReceivedMoney); }
    static int TotalSpentMoney() { return Get(PlayerInfoType::TotalSpentMoney); }
    static int TotalTimeInGame() { return Get(PlayerInfoType::TotalTimeInGame); }

    static void SetMoney(int value) { Set(PlayerInfoType::Money, value); }
    static void SetGems(int value) { Set(PlayerInfoType::Gems, value); }
    static void SetAllRecievedGems(int value) { Set(PlayerInfoType::AllReceivedGems, value); }
    static void SetExperience(int value) { Set(PlayerInfoType::Experience, value); }
    static void SetLevel(int value) { Set(PlayerInfoType::LvL, value); }
    static void SetVipLevel(int value) { Set(PlayerInfoType::VipLvL, value); }
    static void SetUpgradePoints(int value) { Set(PlayerInfoType::UpgradePoints, value); }
    static void SetTotalReceivedMoney(int value) { Set(PlayerInfoType::TotalReceivedMoney, value); }
    static void SetTotalSpentMoney(int value) { Set(PlayerInfoType::TotalSpentMoney, value); }
    static void SetTotalTimeInGame(int value) { Set(PlayerInfoType::TotalTimeInGame, value); }

    int GetInfoValue(PlayerInfoType infoType) const { return InfoItems.at(infoType).currentValue; }
    int GetMaxValue(PlayerInfoType infoType) const { return InfoItems.at(infoType).maxValue; }
    /// The bonus in percent that a credit would get now.
    float GetVipMult(PlayerInfoType infoType) const;

    /// All three keep the value in its range without telling the caller.
    void SetInfoValue(PlayerInfoType infoType, int value);
    void ChangeInfoValue(PlayerInfoType infoType, int amount, bool useVipMultipler = false);
    void AddSpendMoney(int money) { ChangeInfoValue(PlayerInfoType::TotalSpentMoney, money); }

    /// Listeners are forgotten when the scene "Game" or "Menu" ends.
    void AddOnValueChangedEvent(PlayerInfoType infoType, OnInfoValueChanged listener) {
        infoEvents[infoType].Add(std::move(listener));
    }
    void CallChangeEvents(PlayerInfoType infoType);

    /// Writes the value. Every change goes to the store in the frame that makes it, beside whatever it paid for or was
    /// paid for, so that a killed game never keeps the one without the other.
    void SaveItemInfoValue(PlayerInfoType infoType);
    void SaveAllInfoValues();
    void OnPausePanelOpen() { SaveAllInfoValues(); }

private:
    /// One value with its range.
    struct InfoItem {
        void ChangeCurrentValue(std::int64_t amount);

        int minValue = 0;
        int maxValue = UniversalMaxValue;
        /// Percent for each VIP level.
        float vipMultipler = 1;
        int currentValue = 0;
        /// As asked for, before clamping.
        std::int64_t lastValueChange = 0;
        /// The stored text could not be read: the full saves leave it as it is until the value changes.
        bool unreadable = false;
    };

    static InfoItem ItemDefaultValues(PlayerInfoType infoType);
    static int Get(PlayerInfoType infoType) { return Instance()->GetInfoValue(infoType); }
    static void Set(PlayerInfoType infoType, int value) { Instance()->SetInfoValue(infoType, value); }

    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void InitInfoDictionary();
    void Change(PlayerInfoType infoType, std::int64_t amount);
    void OnSceneLoaded(const std::string& scene, engine::LoadMode mode);
    void OnSceneUnloaded(const std::string& scene);
    void SaveRecievedGems(int /*gems*/) { AddToTotal(PlayerInfoType::AllReceivedGems, PlayerInfoType::Gems); }
    void AddReceivedMoney(int /*money*/) { AddToTotal(PlayerInfoType::TotalReceivedMoney, PlayerInfoType::Money); }
    void AddToTotal(PlayerInfoType total, PlayerInfoType credited);

    std::map<PlayerInfoType, InfoItem> InfoItems;
    std::map<PlayerInfoType, engine::Signal<int>> infoEvents;
};

}  // namespace Game::Character
