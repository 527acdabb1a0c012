#pragma once

#include "engine/engine.hpp"
#include "game/character/damage/faction.hpp"

namespace Game::Character {
enum class PlayerInfoType;
}

/// A change of the player's standing with a faction.
struct FactionRelationReward {
    static void Describe(engine::Type<FactionRelationReward>& type);

    ::Faction Faction = ::Faction::NoneFaction;
    float ChangeRelationValue = 0;
};

/// What a quest or an achievement pays.
struct UniversalReward {
    static void Describe(engine::Type<UniversalReward>& type);

    /// What the VIP level adds to an amount.
    static float VipShare(Game::Character::PlayerInfoType type, int amount);
    /// The message log's amount: "50", or "50 + 10" with the VIP share.
    static std::string AmountWithShareText(Game::Character::PlayerInfoType type, int amount);
    /// The completed quest's amount: "50", or "60", the amount and its VIP share together.
    static std::string AmountWithShareAddedText(Game::Character::PlayerInfoType type, int amount);

    /// Pays, and tells the player in the message log.
    void GiveReward() const;
    bool IsHaveReward() const;

    int ExperienceReward = 0;
    int MoneyReward = 0;
    /// `MoneyReward` is paid in gems.
    bool RewardInGems = false;
    /// An ID that the catalogue lacks gives nothing.
    int ItemRewardID = 0;
    std::vector<FactionRelationReward> RelationRewards;
};
