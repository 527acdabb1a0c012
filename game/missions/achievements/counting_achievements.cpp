/*
 * Turns kills, deaths and levels into counter progress. Kills complete on the event that fills the
 * counter, while deaths and levels test the counter before changing it.
 */
#include "game/missions/achievements/counting_achievements.hpp"

#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

REGISTER_TYPE(KillAchievement);
REGISTER_TYPE(DieAchievment);
REGISTER_TYPE(GetLevellAchievement);
REGISTER_TYPE(GetStoreAchievement);

void KillAchievement::NpcKilledEvent(Vec3, Faction, Ref<HitEntity> victim, Ref<HitEntity> killer) {
    const auto player = Game::Character::PlayerInteractionsManager::CurrentPlayer();
    // The cast is empty for a victim that is not a vehicle.
    if (!victim.As<Game::Vehicle::VehicleStatus>() && killer == player) CountOne();
}

void DieAchievment::PlayerDeadEvent(DethType) {
    // With a target of 30, deaths 1 to 30 fill the counter and the 31st completes.
    TargetReached() ? AchievComplite() : void(++achiveParams.achiveCounter);
}

void GetLevellAchievement::GetLevelEvent(int level) {
    // Takes over the level itself instead of adding one, so a skipped level does no harm.
    TargetReached() ? AchievComplite() : void(achiveParams.achiveCounter = level);
}
