#include "engine/ui/ui.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/utilities/game_utils.hpp"
#include "game/missions/achievements/achievement.hpp"
#include "game/missions/quests/game_event_manager.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

namespace Game::GameAchievements {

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
        AchievName->SetText(Achievement::TitleOf(info.id));
        AchievDescription->SetText(Achievement::DescriptionOf(info.id, info.description));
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
