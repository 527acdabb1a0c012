/*
 * Translates between the number that records the player's standing with a faction and the three
 * attitudes the rest of the game asks about.
 */
#include "game/city/factions/relations.hpp"

DESCRIBE(NpcRelations) { FIELDS(FirstFaction, SecondFaction, TheirRelations); }

DESCRIBE(PlayerRelations) { FIELDS(NpcFaction, RelationValue); }

Relations PlayerRelations::CurrentRelations() const {
    if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
    return RelationValue >= FriendlyRelationsTreshold ? Relations::Friendly : Relations::Neutral;
}

// Friendly is stored as 10, the lowest value that still counts, so any loss afterwards reads as
// Neutral.
void PlayerRelations::SetCurrentRelations(Relations relations) {
    switch (relations) {
        case Relations::Friendly: RelationValue = FriendlyRelationsTreshold; break;
        case Relations::Neutral: RelationValue = 0; break;
        case Relations::Hostile: RelationValue = HostileRelationsTreshold; break;
    }
}
