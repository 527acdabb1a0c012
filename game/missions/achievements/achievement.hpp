#pragma once

#include "game/missions/events/game_events.hpp"
#include "game/missions/quests/universal_reward.hpp"

namespace engine {
class Sprite;
}

/// A long-running goal that hears the game's events. Achievements sit below the quest hub and survive a new game.
class Achievement : public engine::Component, public Game::GlobalComponent::Qwest::IEvent {
public:
    /// The stored progress.
    struct SaveLoadAchievmentStruct {
        static void Describe(engine::Type<SaveLoadAchievmentStruct>& type);

        bool operator==(const SaveLoadAchievmentStruct&) const = default;

        bool isDone = false;
        int achiveCounter = 0;
        int achiveTarget = 0;
    };

    static void Describe(engine::Type<Achievement>& type);

    /// The title that a player reads of the achievement of this name, in the player's language; none in Chinese for a
    /// name that the Chinese table lacks.
    static std::string TitleOf(const std::string& name);
    /// Its description, of which `english` is the English one.
    static std::string DescriptionOf(const std::string& name, const std::string& english);

    /// Sets the progress of a new profile.
    virtual void Init() { achiveParams = {}; }
    virtual void SaveAchiev();
    virtual void LoadAchiev();
    /// Stores the progress unless it is still what a stored text that could not be read gave: that text stays until
    /// the progress moves.
    void SaveIfKnown();
    virtual void AchievComplite();

    /// Its English title and its key in the profile.
    std::string achievementName = "NoNameAchievment";
    std::string achievementDiscription = "NoNameAchievment";
    engine::Ref<engine::Sprite> achievementPicture;
    UniversalReward Rewards;

    SaveLoadAchievmentStruct achiveParams;

protected:
    /// Counts one, and completes on reaching the target.
    void CountOne();
    bool TargetReached() const { return achiveParams.achiveCounter >= achiveParams.achiveTarget; }

private:
    void ShowBanner() const;

    /// The progress that a stored text that could not be read gave.
    std::optional<SaveLoadAchievmentStruct> unreadable;
};
