/*
 * Holds the progress of an achievement from loading to completion, and its texts in two languages.
 * Subclasses react to game events by moving `achiveParams`, often through `CountOne`, and finish
 * in `AchievComplite`, which stores the result before it shows and rewards it. The achievement's
 * name ties everything together: it is the title, the profile key and the key of the Chinese
 * table, so changing it loses both the stored progress and the translation.
 */
#include "game/missions/achievements/achievement.hpp"

#include "engine/ui/ui.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/missions/panels/qwest_complete_panel.hpp"
#include "game/missions/quests/game_event_manager.hpp"

using namespace engine;
using namespace Game::GlobalComponent::Qwest;

namespace {

// The texts default to "" rather than null because a `std::string` is built from them even when no
// row matches.
struct ChineseTexts {
    std::string_view name;
    const char* title = "";
    const char* description = "";
};

constexpr ChineseTexts kChinese[] = {
    {"Submarine", "潜艇", "绘制水箱"},
    {"Deodorant", "敏感", "找到所有新生"},
    {"Where is my car, Dude?", "偷车贼", "偷吉普车、出租车和面包车"},
    {"TaxiDriver", "出租车司机", "驾驶出租车10分钟"},
    {"Sneakerhead", "收集", "找到所有轮胎"},
    {"GodLike", "升级达人", "提升至25级"},
    {"Cheers", "最终成就", "找到所有油瓶"},
    {"Buyer always right", "购买达人", "购买10件物品"},
    {"Street sweeper", "清道夫", "击败100个对手"},
    {"Regular patient", "老病号", "接受治疗超过30次"},
    {"Crash test", "碰撞测试", "经历溺水、坠落、爆炸和枪击"},
};

/// Empty texts for a name that the table lacks.
ChineseTexts InChinese(std::string_view name) {
    // The match is exact, including case and spaces.
    const auto found =
        std::find_if(std::begin(kChinese), std::end(kChinese), [&](const auto& texts) { return texts.name == name; });
    return found == std::end(kChinese) ? ChineseTexts() : *found;
}

}  // namespace

std::string Achievement::TitleOf(const std::string& name) {
    return StoredLanguage() == LocalizationManager::chinese ? InChinese(name).title : name;
}

std::string Achievement::DescriptionOf(const std::string& name, const std::string& english) {
    return StoredLanguage() == LocalizationManager::chinese ? InChinese(name).description : english;
}

DESCRIBE(Achievement::SaveLoadAchievmentStruct) { FIELDS(isDone, achiveCounter, achiveTarget); }

DESCRIBE(Achievement) {
    FIELDS(achievementName, achievementDiscription, achievementPicture, Rewards);
    STATE(achiveParams);
}

void Achievement::SaveAchiev() { BaseProfile::StoreValue(achiveParams, achievementName); }

void Achievement::LoadAchiev() {
    // The progress already set serves as the fallback, so `Init` has to run before this.
    achiveParams = BaseProfile::ResolveValue(achievementName, achiveParams);
    unreadable.reset();
    try {
        // Called only for its exception; the value is dropped. It tells a stored text that could
        // not be read from one that could, which the call above does not reveal.
        BaseProfile::GetValue<SaveLoadAchievmentStruct>(achievementName);
    } catch (const BaseProfile::NullValueStoredExeption&) {
        unreadable = achiveParams;
    }
}

void Achievement::SaveIfKnown() {
    // An empty `unreadable` equals no progress, so in the ordinary case this goes on to save.
    // After a failed read it holds the fallback, and saving waits until `achiveParams` differs
    // from it.
    if (unreadable == achiveParams) return;
    unreadable.reset();
    SaveAchiev();
}

void Achievement::CountOne() {
    // The call that fills the counter also completes: with a target of 10, the tenth call goes
    // from 9 to 10 and finishes. A counter that is already full is not raised further, but
    // completes.
    if (!TargetReached()) ++achiveParams.achiveCounter;
    if (TargetReached()) AchievComplite();
}

void Achievement::AchievComplite() {
    // Has to come before `SaveAchiev`, or the stored progress would still say unfinished.
    achiveParams.isDone = true;
    RemoveFirst(GameEventManager::Instance()->activeAchievements, Ref<Achievement>(this));
    SaveAchiev();
    ShowBanner();
    const Vec3 player = Game::Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
    PointSoundManager::Instance()->PlaySoundAtPoint(player, TypeOfSound::GetAchievment);
    Rewards.GiveReward();
    QwestCompletePanel::Instance()->ShowCompletedQwestInfo("Achievment unlocked", Rewards);
}

// The banner object must have children named `Picture` and `AchevmentNameText`, as both are used
// without a check.
void Achievement::ShowBanner() const {
    Object& banner = *GameEventManager::Instance()->achievmentUI;
    banner.SetActive(true);
    Object& picture = *banner.FindChild("Picture");
    // Hides the picture of an achievement that has none; the banner is shared, so it is switched
    // both ways each time.
    picture.SetActive(bool(achievementPicture));
    picture.Find<Picture>()->SetArt(achievementPicture);
    banner.FindChild("AchevmentNameText")->Find<Label>()->SetText(TitleOf(achievementName));
}
