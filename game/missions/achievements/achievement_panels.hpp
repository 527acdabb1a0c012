#pragma once

#include "game/missions/achievements/achievement.hpp"

namespace engine {
class Label;
class Picture;
class Slider;
class Sprite;
}  // namespace engine

namespace Game::GameAchievements {

/// What a row shows of an achievement.
struct AchievmentInfo {
    std::string id;
    std::string description;
    engine::Ref<engine::Sprite> icon;
    /// Nothing hides the progress altogether.
    std::optional<Achievement::SaveLoadAchievmentStruct> progress;
};

/// A row of the achievement lists.
class AchievementPanelItem final : public engine::Component {
public:
    static void Describe(engine::Type<AchievementPanelItem>& type);

    void Init(const Achievement& achievement);
    void InitInfo(const AchievmentInfo& info);

    engine::Ref<engine::Label> AchievName;
    engine::Ref<engine::Label> AchievDescription;
    engine::Ref<engine::Label> StatusText;
    engine::Ref<engine::Picture> AchievIcon;
    engine::Ref<engine::Slider> StatusSlider;
    engine::Ref<engine::Object> DoneContrainer;
    engine::Ref<engine::Object> NotDoneContainer;
};

/// Lists the hub's achievements while it is enabled.
class AchievmentPanel final : public engine::Component {
public:
    static void Describe(engine::Type<AchievmentPanel>& type);

    engine::Ref<engine::Object> achievHolder;
    engine::Ref<AchievementPanelItem> AchievPanelItem;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Ref<AchievementPanelItem>> achievItems;
};

/// Lists the achievements of the hub's template with their stored progress: for scenes without a hub.
class AchievmentsViewController final : public engine::Component {
public:
    static void Describe(engine::Type<AchievmentsViewController>& type);

    engine::Ref<engine::Object> achievHolder;
    engine::Ref<AchievementPanelItem> AchievPanelItem;
    engine::Ref<engine::Object> GameEventManagerPrefab;

private:
    static AchievmentInfo GenerateInfo(const Achievement& achievement);

    void OnEnable() override;
};

}  // namespace Game::GameAchievements
