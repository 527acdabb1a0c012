#pragma once

#include "game/missions/achievements/achievement.hpp"

/// An achievement with a fixed target.
template <int ACHIEVTARGERT>
class CountingAchievement : public Achievement {
public:
    void Init() override { achiveParams = {.achiveTarget = ACHIEVTARGERT}; }
};

/// Kill characters; vehicles do not count.
class KillAchievement final : public CountingAchievement<100> {
    void NpcKilledEvent(engine::Vec3, Faction, engine::Ref<HitEntity> victim, engine::Ref<HitEntity> killer) override;
};

/// Die often. It completes one death after the counter is full.
class DieAchievment final : public CountingAchievement<30> {
    void PlayerDeadEvent(DethType) override;
};

/// Reach a level. It completes one level after the counter is full.
class GetLevellAchievement final : public CountingAchievement<25> {
    void GetLevelEvent(int level) override;
};

/// Buy things.
class GetStoreAchievement final : public CountingAchievement<10> {
    void GetShopEvent() override { CountOne(); }
};
