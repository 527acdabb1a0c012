#include "game/missions/achievements/achievement.hpp"

#include "engine/ui/ui.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/missions/panels/qwest_complete_panel.hpp"
#include "game/missions/quests/game_event_manager.hpp"

using namespace engine;
using namespace Game::GlobalComponent::Qwest;

DESCRIBE(Achievement::SaveLoadAchievmentStruct) { FIELDS(isDone, achiveCounter, achiveTarget); }

DESCRIBE(Achievement) {
    FIELDS(achievementName, achievementDiscription, achievementPicture, Rewards);
    STATE(achiveParams);
}

void Achievement::SaveAchiev() { BaseProfile::StoreValue(achiveParams, achievementName); }

void Achievement::LoadAchiev() {
    achiveParams = BaseProfile::ResolveValue(achievementName, achiveParams);
    unreadable.reset();
    try {
        BaseProfile::GetValue<SaveLoadAchievmentStruct>(achievementName);
    } catch (const BaseProfile::NullValueStoredExeption&) {
        unreadable = achiveParams;
    }
}

void Achievement::SaveIfKnown() {
    if (unreadable == achiveParams) return;
    unreadable.reset();
    SaveAchiev();
}

void Achievement::CountOne() {
    if (!TargetReached()) ++achiveParams.achiveCounter;
    if (TargetReached()) AchievComplite();
}

void Achievement::AchievComplite() {
    achiveParams.isDone = true;
    RemoveFirst(GameEventManager::Instance()->activeAchievements, Ref<Achievement>(this));
    SaveAchiev();
    ShowBanner();
    const Vec3 player = Game::Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
    PointSoundManager::Instance()->PlaySoundAtPoint(player, TypeOfSound::GetAchievment);
    Rewards.GiveReward();
    QwestCompletePanel::Instance()->ShowCompletedQwestInfo("Achievment unlocked", Rewards);
}

void Achievement::ShowBanner() const {
    Object& banner = *GameEventManager::Instance()->achievmentUI;
    banner.SetActive(true);
    Object& picture = *banner.FindChild("Picture");
    picture.SetActive(bool(achievementPicture));
    picture.Find<Picture>()->SetArt(achievementPicture);
    banner.FindChild("AchevmentNameText")->Find<Label>()->SetText(achievementName);
}
