/*
 * Exposes `collectionType` as a field of each collection achievement and registers the three
 * types. Their behaviour comes entirely from the shared template, so a new collection needs a line
 * in both groups.
 */
#include "game/missions/achievements/collection_achievements.hpp"

using namespace engine;

void GetOrvaneCollectionAchievement::Describe(Type<GetOrvaneCollectionAchievement>& type) { FIELDS(collectionType); }
void GetPelmorCollectionAchievement::Describe(Type<GetPelmorCollectionAchievement>& type) { FIELDS(collectionType); }
void GetVandrelCollectionAchievement::Describe(Type<GetVandrelCollectionAchievement>& type) { FIELDS(collectionType); }

REGISTER_TYPE(GetOrvaneCollectionAchievement);
REGISTER_TYPE(GetPelmorCollectionAchievement);
REGISTER_TYPE(GetVandrelCollectionAchievement);
