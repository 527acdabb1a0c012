/*
 * Takes a boss from the object pool when the component is enabled and gives it back when it is
 * disabled. Spawning wires the boss's health to the bar, gives it a smart controller with the
 * player as personal target, and registers a callback that clears the reference and records the
 * time of a kill. The next enable checks that time, so a killed boss stays away for RespawnTime,
 * while one returned alive can come back at once.
 */
#include "game/city/bosses/boss_respawner.hpp"

#include "game/character/damage/entity_manager.hpp"
#include "game/character/damage/hit_entity.hpp"
#include "game/character/displays/character_stat_display.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"

using namespace engine;

namespace Game::Enemy {

using GlobalComponent::PoolManager;
using Mind = BaseNPC::NPCControllerType;

DESCRIBE(BossRespawner) {
    FIELDS(ObjectPrefab, RespawnTime, SpawnManiacNpc, BossHPBar);
    STATE(controlledHitEntity, controlledObject, lostControllTime, setUp);
    GETTERS(HasBoss, Boss);
}

void BossRespawner::SetUp() {
    if (setUp) return;
    // The placeholder shows designers where the boss will stand.
    if (Host().ChildCount() > 0) Host().Child(0)->DestroyNow();
    // Backdated by the full wait, so the first enable can spawn at once: at time 5 with a wait of
    // 60 this gives -55, and 5 >= -55 + 60 holds.
    lostControllTime = Time::Now() - RespawnTime;
    ShowBar(false);
    setUp = true;
}

void BossRespawner::ShowBar(bool shown) {
    if (BossHPBar) BossHPBar->SetActive(shown);
}

void BossRespawner::OnEnable() {
    SetUp();
    ShowBar(true);
    // Tested only on enabling: after a kill at 100 with a wait of 60, an enable at 159 brings no
    // boss and one at 160 does.
    if (!controlledObject && Time::Now() >= lostControllTime + RespawnTime) SpawnBoss();
    if (!controlledObject) return;
    controlledObject->SetParent(Host().Parent());
    controlledObject->SetActive(true);
}

void BossRespawner::SpawnBoss() {
    const auto boss = PoolManager::Instance()->GetFromPool(ObjectPrefab, Host().Position(), Host().Rotation());
    controlledObject = boss;
    controlledHitEntity = boss->FindInChildren<HitEntity>(Inactive::Include);
    if (!controlledHitEntity) throw std::runtime_error("the boss has no HitEntity");
    CharacterStat& health = *controlledHitEntity->Health;
    if (BossHPBar) health.StatDisplay = BossHPBar->Find<CharacterStatDisplay>();
    if (health.StatDisplay) health.StatDisplay->Setup(health.Max, health.Max);
    TakeCommand(boss);

    const auto forget = [this](Ref<Object>) {
        if (EntityManager::Instance()->EntityWasKilled(controlledHitEntity)) lostControllTime = Time::Now();
        controlledObject = nullptr;
    };
    PoolManager::Instance()->AddBeforeReturnEvent(boss, {this, "boss", forget});
}

void BossRespawner::TakeCommand(Ref<Object> boss) {
    const auto npc = boss->Find<BaseNPC>();
    if (!npc) return;
    npc->QuietControllerType = Mind::Simple;
    const auto mind = npc->ChangeController(Mind::Smart).As<SmartHumanoidController>();
    if (!mind) return;
    mind->InitBackToDummyLogic();
    mind->IsFCKingManiac = SpawnManiacNpc;
    mind->AddPersonalTarget(Character::PlayerManager::Hero());
}

void BossRespawner::OnDisable() {
    ShowBar(false);
    // Comes before the references are cleared, because the forget callback reads
    // controlledHitEntity to tell a kill from a plain return.
    if (controlledObject) PoolManager::Instance()->ReturnToPool(controlledObject);
    controlledHitEntity = nullptr;
    controlledObject = nullptr;
}

}  // namespace Game::Enemy
