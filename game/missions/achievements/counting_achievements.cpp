#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/missions/achievements/achievement.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace {

/// An achievement with a fixed target.
template <int ACHIEVTARGERT>
class CountingAchievement : public Achievement {
public:
    void Init() override { achiveParams = {.achiveTarget = ACHIEVTARGERT}; }
};

/// Kill characters; vehicles do not count.
class KillAchievement final : public CountingAchievement<100> {
    void NpcKilledEvent(Vec3, Faction, Ref<HitEntity> victim, Ref<HitEntity> killer) override {
        const auto player = Game::Character::PlayerInteractionsManager::Instance()->Player();
        if (!victim.As<Game::Vehicle::VehicleStatus>() && killer == player) CountOne();
    }
};

/// Die often. It completes one death after the counter is full.
class DieAchievment final : public CountingAchievement<30> {
    void PlayerDeadEvent(DethType) override { TargetReached() ? AchievComplite() : void(++achiveParams.achiveCounter); }
};

/// Reach a level. It completes one level after the counter is full.
class GetLevellAchievement final : public CountingAchievement<25> {
    void GetLevelEvent(int level) override {
        TargetReached() ? AchievComplite() : void(achiveParams.achiveCounter = level);
    }
};

/// Buy things.
class GetStoreAchievement final : public CountingAchievement<10> {
    void GetShopEvent() override { CountOne(); }
};

REGISTER_TYPE(KillAchievement);
REGISTER_TYPE(DieAchievment);
REGISTER_TYPE(GetLevellAchievement);
REGISTER_TYPE(GetStoreAchievement);

}  // namespace
