#pragma once

#include "engine/engine.hpp"
#include "game/character/damage/faction.hpp"

enum class Relations { Friendly, Neutral, Hostile };

/// How two factions stand to each other, in either order.
struct NpcRelations {
    static void Describe(engine::Type<NpcRelations>& type);

    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;
};

/// How a faction stands to the player, as a number without bounds.
struct PlayerRelations {
    static constexpr float HostileRelationsTreshold = -10;
    static constexpr float FriendlyRelationsTreshold = 10;
    static constexpr float OneStarWeight = 2;

    static void Describe(engine::Type<PlayerRelations>& type);

    Relations CurrentRelations() const;
    void SetCurrentRelations(Relations relations);
    void ChangeRelationValue(float value) { RelationValue += value; }

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0;
};
