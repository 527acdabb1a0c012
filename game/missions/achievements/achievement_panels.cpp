/*
 * Fills achievement rows for two kinds of list. `AchievmentPanel` reads live achievements from the
 * hub and borrows its rows from a pool, while `AchievmentsViewController` reads a template
 * together with the profile and makes new rows. Both end in `AchievementPanelItem::InitInfo`,
 * which draws a row from an `AchievmentInfo` without knowing where it came from.
 */
#include "game/missions/achievements/achievement_panels.hpp"

#include "engine/ui/ui.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/utilities/game_utils.hpp"
#include "game/missions/quests/game_event_manager.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

namespace Game::GameAchievements {

DESCRIBE(AchievementPanelItem) {
    FIELDS(AchievName, AchievDescription, StatusText, AchievIcon, StatusSlider, DoneContrainer, NotDoneContainer);
}

void AchievementPanelItem::Init(const Achievement& achievement) {
    // Live progress is passed along, so one of the two status containers is shown for such a row.
    InitInfo({achievement.achievementName, achievement.achievementDiscription, achievement.achievementPicture,
              achievement.achiveParams});
}

void AchievementPanelItem::InitInfo(const AchievmentInfo& info) {
    AchievName->SetText(Achievement::TitleOf(info.id));
    AchievDescription->SetText(Achievement::DescriptionOf(info.id, info.description));
    AchievIcon->SetArt(info.icon);
    // Without progress both containers are off: the row claims neither done nor not done.
    DoneContrainer->SetActive(info.progress && info.progress->isDone);
    NotDoneContainer->SetActive(info.progress && !info.progress->isDone);

    // Missing progress becomes a target of 0, which hides the slider just as a real target of 0
    // does.
    const auto progress = info.progress.value_or(Achievement::SaveLoadAchievmentStruct());
    StatusSlider->Host().SetActive(progress.achiveTarget != 0);
    if (progress.achiveTarget == 0) return;
    // A pooled row may still have another achievement's range, so the maximum is set along with
    // the value. A counter of 12 and a target of 30 read "12 / 30".
    StatusSlider->SetMax(static_cast<float>(progress.achiveTarget));
    StatusSlider->SetValue(static_cast<float>(progress.achiveCounter));
    // The slider only displays progress; the player must not drag it.
    StatusSlider->SetUsable(false);
    StatusText->SetText(fmt::format("{} / {}", progress.achiveCounter, progress.achiveTarget));
}

DESCRIBE(AchievmentPanel) { FIELDS(achievHolder, AchievPanelItem); }

void AchievmentPanel::OnEnable() {
    // Needs a live hub.
    for (const auto& achievement : GlobalComponent::Qwest::GameEventManager::Instance()->allAchievements) {
        // Each borrowed row is remembered, so that `OnDisable` can give back exactly these.
        const auto item = achievItems.emplace_back(PoolManager::Instance()->GetFromPool(AchievPanelItem));
        item->Host().SetParent(achievHolder, Keep::Local);
        item->Host().SetLocalScale(kOne);
        item->Init(*achievement);
    }
}

void AchievmentPanel::OnDisable() {
    // The member is emptied before the rows go back, so the next `OnEnable` starts with an empty
    // list.
    for (const auto& item : std::exchange(achievItems, {})) PoolManager::Instance()->ReturnToPool(item);
}

DESCRIBE(AchievmentsViewController) { FIELDS(achievHolder, AchievPanelItem, GameEventManagerPrefab); }

AchievmentInfo AchievmentsViewController::GenerateInfo(const Achievement& achievement) {
    AchievmentInfo info{achievement.achievementName, achievement.achievementDiscription,
                        achievement.achievementPicture};
    // The template carries no player's progress, so it comes from the profile. Without a stored
    // entry `progress` stays empty and the row hides it.
    if (BaseProfile::HasKey(info.id))
        info.progress = BaseProfile::ResolveValueWitoutDefault<Achievement::SaveLoadAchievmentStruct>(info.id);
    return info;
}

void AchievmentsViewController::OnEnable() {
    // Rows of an earlier opening are still here, since nothing clears them on disabling; without
    // this the list would grow each time.
    ExtensionMethods::DestroyChildrens(*achievHolder);
    if (!GameEventManagerPrefab) return;
    // Reads the achievements straight from the template, without creating a hub.
    for (const auto& achievement : GameEventManagerPrefab->FindAllInChildren<Achievement>()) {
        CopyOf(AchievPanelItem, achievHolder)->InitInfo(GenerateInfo(*achievement));
    }
}

}  // namespace Game::GameAchievements
