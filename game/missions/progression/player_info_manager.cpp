/*
 * Keeps each value within its range, stores it on change and tells its listeners. Setters and
 * credits meet in Change, which updates the item, then has CallChangeEvents store it and call the
 * listeners. Two of those listeners are the wallet's own and add gem and money credits to the
 * lifetime totals; they are subscribed when the scene Game or Menu loads. Full saves on pause,
 * quit and scene end skip unreadable items, so that the stored text is not overwritten. The static
 * getters and setters need a living Instance.
 */
#include "game/missions/progression/player_info_manager.hpp"

#include "game/character/player/player_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/scenes/constants.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float MoneyVipMultipler = 10;
constexpr float ExpVipMultipler = 20;
constexpr const char* SavedInfoSubstring = "PlayerInfo";
constexpr std::array NotClearedInfo{PlayerInfoType::AllReceivedGems, PlayerInfoType::TotalReceivedMoney,
                                    PlayerInfoType::TotalSpentMoney, PlayerInfoType::TotalTimeInGame};

// Money is kept under MoneyPlayerInfo; with another suffix or enumerator name, existing saves
// would not be found.
std::string KeyOf(PlayerInfoType infoType) { return EnumName(infoType) + SavedInfoSubstring; }

bool Readable(const std::string& key) {
    try {
        BaseProfile::GetValue<std::int64_t>(key);
        return true;
    } catch (const BaseProfile::NullValueStoredExeption&) {
        return false;
    }
}

bool IsGame(const std::string& scene) { return scene == EnumName(Constants::Scenes::Game); }
bool IsGameOrMenu(const std::string& scene) { return IsGame(scene) || scene == EnumName(Constants::Scenes::Menu); }

}  // namespace

DESCRIBE(PlayerInfoManager) {
    PROPERTIES(Money, Gems, Experience, Level, VipLevel, UpgradePoints);
    GETTERS(AllRecievedGems, TotalReceivedMoney, TotalSpentMoney);
    METHODS(GetInfoValue, SetInfoValue, ChangeInfoValue, SaveAllInfoValues);
}

PlayerInfoManager::InfoItem PlayerInfoManager::ItemDefaultValues(PlayerInfoType infoType) {
    switch (infoType) {
        case PlayerInfoType::VipLvL: return {.maxValue = VipLvLmaxValue};
        case PlayerInfoType::LvL: return {.minValue = 1, .maxValue = LevelMaxValue, .currentValue = 1};
        case PlayerInfoType::Money: return {.maxValue = MoneyMaxValue, .vipMultipler = MoneyVipMultipler};
        case PlayerInfoType::Experience: return {.vipMultipler = ExpVipMultipler};
        case PlayerInfoType::TotalSpentMoney: return {.minValue = -UniversalMaxValue, .vipMultipler = 0};
        default: return {};
    }
}

// The sum is formed in 64 bits and clamped before the cast, so it cannot wrap: 2,147,000,000 money
// plus 1,000,000 stays at the maximum.
void PlayerInfoManager::InfoItem::ChangeCurrentValue(std::int64_t amount) {
    lastValueChange = amount;
    currentValue = static_cast<int>(std::clamp<std::int64_t>(currentValue + amount, minValue, maxValue));
}

void PlayerInfoManager::OnCreate() {
    // A second wallet destroys its own host before it hooks a scene event or reads the store.
    if (!Service<PlayerInfoManager>::RegisterFirst(this)) return Host().Destroy();
    Scenes::Loaded().Add(this, &PlayerInfoManager::OnSceneLoaded);
    Scenes::Unloaded().Add(this, &PlayerInfoManager::OnSceneUnloaded);
    InitInfoDictionary();
    Host().KeepAcrossScenes();
}

void PlayerInfoManager::InitInfoDictionary() {
    for (const PlayerInfoType infoType : EnumValues<PlayerInfoType>()) {
        InfoItem& item = InfoItems[infoType] = ItemDefaultValues(infoType);
        const std::int64_t stored = BaseProfile::ResolveValue(KeyOf(infoType), item.currentValue);
        // Going through ChangeCurrentValue clamps a stored value that is out of range.
        item.ChangeCurrentValue(stored - item.currentValue);
        item.unreadable = !Readable(KeyOf(infoType));
    }
}

void PlayerInfoManager::ClearPlayerInfo() {
    for (const PlayerInfoType infoType : EnumValues<PlayerInfoType>()) {
        if (!Contains(NotClearedInfo, infoType)) BaseProfile::ClearValue(KeyOf(infoType));
    }
    // Gems are among the values just cleared, so this must follow the loop. With 120 ever received
    // and 15 left, the player has 120 again.
    BaseProfile::StoreValue(BaseProfile::ResolveValue(KeyOf(PlayerInfoType::AllReceivedGems), 0),
                            KeyOf(PlayerInfoType::Gems));
    // Reloads the living wallet, or its next full save would write the old values back.
    if (Instance()) Instance()->InitInfoDictionary();
}

void PlayerInfoManager::ResetPlayerInfo() {
    if (!Instance()) return;
    for (const PlayerInfoType infoType : EnumValues<PlayerInfoType>())
        Instance()->InfoItems[infoType] = ItemDefaultValues(infoType);
}

float PlayerInfoManager::GetVipMult(PlayerInfoType infoType) const {
    return InfoItems.at(infoType).vipMultipler * static_cast<float>(GetInfoValue(PlayerInfoType::VipLvL));
}

void PlayerInfoManager::SetInfoValue(PlayerInfoType infoType, int value) {
    // The difference is taken in 64 bits, as two ints far apart would overflow. Listeners see it
    // like a credit: money set from 100 to 300 counts as 200 received.
    Change(infoType, std::int64_t{value} - GetInfoValue(infoType));
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType infoType, int amount, bool useVipMultipler) {
    if (!useVipMultipler) return Change(infoType, amount);
    const auto plain = static_cast<float>(amount);
    // At VIP level 3 the money bonus is 30 percent, so 200 becomes 30 * 200 / 100 + 200 = 260. A
    // fraction is cut off.
    Change(infoType, static_cast<std::int64_t>(GetVipMult(infoType) * plain / 100 + plain));
}

void PlayerInfoManager::Change(PlayerInfoType infoType, std::int64_t amount) {
    InfoItem& item = InfoItems.at(infoType);
    item.ChangeCurrentValue(amount);
    // The new value replaces the unreadable text, so full saves may write this item from now on.
    item.unreadable = false;
    CallChangeEvents(infoType);
}

void PlayerInfoManager::CallChangeEvents(PlayerInfoType infoType) {
    // Stored before the listeners run, so nothing they do can prevent it.
    SaveItemInfoValue(infoType);
    for (const auto& listener : infoEvents[infoType].Snapshot()) listener(GetInfoValue(infoType));
}

void PlayerInfoManager::AddToTotal(PlayerInfoType total, PlayerInfoType credited) {
    // The change counts as asked for, even where the maximum cut it: 500 money credited to a full
    // wallet still adds 500 to the total, up to the total's own maximum. Spending is negative and
    // is skipped.
    const std::int64_t change = InfoItems.at(credited).lastValueChange;
    if (change > 0) Change(total, change);
}

void PlayerInfoManager::SaveItemInfoValue(PlayerInfoType infoType) {
    BaseProfile::StoreValue(GetInfoValue(infoType), KeyOf(infoType));
}

void PlayerInfoManager::SaveAllInfoValues() {
    for (const auto& [infoType, item] : InfoItems) {
        if (!item.unreadable) BaseProfile::StoreValue(item.currentValue, KeyOf(infoType));
    }
}

void PlayerInfoManager::OnSceneLoaded(const std::string& scene, LoadMode /*mode*/) {
    if (!IsGameOrMenu(scene)) return;
    AddOnValueChangedEvent(PlayerInfoType::Gems, {this, &PlayerInfoManager::SaveRecievedGems});
    AddOnValueChangedEvent(PlayerInfoType::Money, {this, &PlayerInfoManager::AddReceivedMoney});
    if (IsGame(scene)) UI::UIGame::Instance()->OnPausePanelOpen.Add(this, &PlayerInfoManager::OnPausePanelOpen);
}

void PlayerInfoManager::OnSceneUnloaded(const std::string& scene) {
    if (!IsGameOrMenu(scene)) return;
    // This drops the wallet's own two listeners too. OnSceneLoaded adds them again, and if the old
    // ones stayed, a credit would be counted twice.
    infoEvents.clear();
    SaveAllInfoValues();
}

void PlayerInfoManager::OnAppPause(bool paused) {
    if (paused) SaveAllInfoValues();
}

void PlayerInfoManager::OnAppQuit() {
    // Putting the weapons away hands their loaded rounds back; the values are saved whatever comes of that.
    Guarded(this, [] {
        if (const auto players = PlayerManager::Instance()) players->WeaponController->Deinitialization();
    });
    SaveAllInfoValues();
}

}  // namespace Game::Character
