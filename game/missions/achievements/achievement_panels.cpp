#include "engine/ui/ui.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/utilities/game_utils.hpp"
#include "game/missions/achievements/achievement.hpp"
#include "game/missions/quests/game_event_manager.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

namespace Game::GameAchievements {
namespace {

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
    const auto found =
        std::find_if(std::begin(kChinese), std::end(kChinese), [&](const auto& texts) { return texts.name == name; });
    return found == std::end(kChinese) ? ChineseTexts() : *found;
}

}  // namespace

/// What a row shows of an achievement.
struct AchievmentInfo {
    std::string id;
    std::string description;
    Ref<Sprite> icon;
    /// Nothing hides the progress altogether.
    std::optional<Achievement::SaveLoadAchievmentStruct> progress;
};

/// A row of the achievement lists.
class AchievementPanelItem final : public Component {
public:
    static void Describe(Type<AchievementPanelItem>& type);

    void Init(const Achievement& achievement) {
        InitInfo({achievement.achievementName, achievement.achievementDiscription, achievement.achievementPicture,
                  achievement.achiveParams});
    }

    void InitInfo(const AchievmentInfo& info) {
        const bool chinese = StoredLanguage() == LocalizationManager::chinese;
        AchievName->SetText(chinese ? InChinese(info.id).title : info.id);
        AchievDescription->SetText(chinese ? InChinese(info.id).description : info.description);
        AchievIcon->SetArt(info.icon);
        DoneContrainer->SetActive(info.progress && info.progress->isDone);
        NotDoneContainer->SetActive(info.progress && !info.progress->isDone);

        const auto progress = info.progress.value_or(Achievement::SaveLoadAchievmentStruct());
        StatusSlider->Host().SetActive(progress.achiveTarget != 0);
        if (progress.achiveTarget == 0) return;
        StatusSlider->SetMax(static_cast<float>(progress.achiveTarget));
        StatusSlider->SetValue(static_cast<float>(progress.achiveCounter));
        StatusSlider->SetUsable(false);
        StatusText->SetText(fmt::format("{} / {}", progress.achiveCounter, progress.achiveTarget));
    }

    Ref<Label> AchievName;
    Ref<Label> AchievDescription;
    Ref<Label> StatusText;
    Ref<Picture> AchievIcon;
    Ref<Slider> StatusSlider;
    Ref<Object> DoneContrainer;
    Ref<Object> NotDoneContainer;
};

DESCRIBE(AchievementPanelItem) {
    FIELDS(AchievName, AchievDescription, StatusText, AchievIcon, StatusSlider, DoneContrainer, NotDoneContainer);
}

/// Lists the hub's achievements while it is enabled.
class AchievmentPanel final : public Component {
public:
    static void Describe(Type<AchievmentPanel>& type);

    Ref<Object> achievHolder;
    Ref<AchievementPanelItem> AchievPanelItem;

private:
    void OnEnable() override {
        for (const auto& achievement : GlobalComponent::Qwest::GameEventManager::Instance()->allAchievements) {
            const auto item = achievItems.emplace_back(PoolManager::Instance()->GetFromPool(AchievPanelItem));
            item->Host().SetParent(achievHolder, Keep::Local);
            item->Host().SetLocalScale(kOne);
            item->Init(*achievement);
        }
    }

    void OnDisable() override {
        for (const auto& item : std::exchange(achievItems, {})) PoolManager::Instance()->ReturnToPool(item);
    }

    std::vector<Ref<AchievementPanelItem>> achievItems;
};

DESCRIBE(AchievmentPanel) { FIELDS(achievHolder, AchievPanelItem); }

/// Lists the achievements of the hub's template with their stored progress: for scenes without a hub.
class AchievmentsViewController final : public Component {
public:
    static void Describe(Type<AchievmentsViewController>& type);

    Ref<Object> achievHolder;
    Ref<AchievementPanelItem> AchievPanelItem;
    Ref<Object> GameEventManagerPrefab;

private:
    static AchievmentInfo GenerateInfo(const Achievement& achievement) {
        AchievmentInfo info{achievement.achievementName, achievement.achievementDiscription,
                            achievement.achievementPicture};
        if (BaseProfile::HasKey(info.id))
            info.progress = BaseProfile::ResolveValueWitoutDefault<Achievement::SaveLoadAchievmentStruct>(info.id);
        return info;
    }

    void OnEnable() override {
        ExtensionMethods::DestroyChildrens(*achievHolder);
        if (!GameEventManagerPrefab) return;
        for (const auto& achievement : GameEventManagerPrefab->FindAllInChildren<Achievement>()) {
            CopyOf(AchievPanelItem, achievHolder)->InitInfo(GenerateInfo(*achievement));
        }
    }
};

DESCRIBE(AchievmentsViewController) { FIELDS(achievHolder, AchievPanelItem, GameEventManagerPrefab); }

}  // namespace Game::GameAchievements
