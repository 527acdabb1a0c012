/*
 * Gives a developer shortcuts that change the running game through its own managers. CheatManager
 * looks up the player and the map once at the start, and its actions then work on these or on the
 * global managers. Both ways of moving the player end in PutPlayerAt, so that the guard against
 * passing through walls is told of the jump. PlayerKiller and ClearPrefsButton work on their own
 * and share no state with it.
 */
#include "game/devtools/cheats.hpp"

#include "engine/input/devices.hpp"
#include "engine/os/preferences.hpp"
#include "engine/physics/queries.hpp"
#include "game/character/damage/hit_entity.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/props/world_helpers.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/missions/progression/level_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest.hpp"
#include "game/missions/tasks/base_task.hpp"
#include "game/ui/map/mini_map.hpp"
#include "game/ui/marks/ui_mark_manager.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerManager;
using Game::GlobalComponent::Qwest::GameEventManager;

namespace Game::Devtools {
namespace {

constexpr float kDeadlyDamage = 100000;
/// Beside the quest's target rather than in it.
constexpr Vec3 kBesideTask{5, 1, 5};
/// Above anything the city holds.
constexpr float kTeleportRayHeight = 1000;

}  // namespace

DESCRIBE(CheatManager) {
    FIELDS(expForAdd, moneyForAdd, GemsForAdd, player, miniMap);
    METHODS(AddExperience, AddHealth, ResetStamina, AddMoney, AddGems, GetWeapon, CompleteTask, MoveToTaskPos,
            PlayerDie, Teleport);
}

void CheatManager::OnStart() {
    player = Character::PlayerInteractionsManager::CurrentPlayer();
    miniMap = UI::MiniMap::Instance();
}

void CheatManager::AddExperience() { Character::Stats::LevelManager::Instance()->AddExperience(expForAdd); }

// The hero himself, even while a vehicle seats him as its driver.
void CheatManager::AddHealth() { PlayerManager::Hero().Immortal = true; }

void CheatManager::ResetStamina() { player->Stamina().Setup(); }

void CheatManager::AddMoney() { PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + moneyForAdd); }

void CheatManager::AddGems() { PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + GemsForAdd); }

void CheatManager::GetWeapon() { AddMoney(); }

// Works on the marked quest only; without one, or with a nameless one, it does nothing but log
// when debugging is shown.
void CheatManager::CompleteTask() {
    const Ref<GlobalComponent::Qwest::Qwest> quest = GameEventManager::Instance()->MarkedQwest;
    if (!quest || quest->Name.empty()) {
        if (*Managers::GameManager::ShowDebugs) Log::Info("no marked qwest");
        return;
    }
    const std::vector<std::shared_ptr<GlobalComponent::Qwest::BaseTask>>& tasks = quest->TasksList;
    const auto from = quest->GetCurrentTask();
    auto next = std::find_if(tasks.begin(), tasks.end(), [&](const auto& task) { return task.get() == from.Get(); });
    // A current task that is not in the list leaves `next` at the end, and the quest is then given
    // an empty task.
    if (next != tasks.end()) ++next;
    // A task whose condition does not hold, a drive with the hero on foot, steps straight back to the task that the
    // cheat leaves: then the cheat goes on past it, as far as the end of the quest.
    for (;; ++next) {
        if (next == tasks.end()) return quest->MoveToTask({});
        quest->MoveToTask(*next);
        // Leaving A for B, the loop goes on to C only if the quest is back on A and B names A as
        // its previous task. Any other outcome ends the cheat.
        if (quest->GetCurrentTask() != from || (*next)->PrevTask.lock().get() != from.Get()) return;
    }
}

void CheatManager::MoveToTaskPos() {
    const Ref<Object> target = UI::UIMarkManager::Instance()->TargetStaticMark();
    if (target) PutPlayerAt(target->Position() + kBesideTask);
}

void CheatManager::Teleport() {
    const Ref<Object> mark = miniMap ? miniMap->UserMark : nullptr;
    if (!mark || !mark->Active()) return;
    // A mark at height 20 casts its ray down from 1020, so the mark's own height need not match
    // the ground.
    const Vec3 above = mark->Position() + kUp * kTeleportRayHeight;
    if (const std::optional<Hit> ground = Physics::CastRay({above, -kUp})) PutPlayerAt(ground->point);
}

void CheatManager::PutPlayerAt(Vec3 position) const {
    player->Host().SetPosition(position);
    // This must follow the move, so that the guard takes the new place as its previous position.
    if (const auto guard = player->Find<DontGoThroughThings>()) guard->SetPrevPostion();
}

void CheatManager::PlayerDie() {
    // Takes the ordinary path of a hit, whereas PlayerKiller calls Die directly.
    PlayerManager::Instance()->PlayerAsTarget()->OnHit(DamageType::Bullet, nullptr, kDeadlyDamage, kZero, kZero);
}

DESCRIBE(PlayerKiller) { FIELDS(KillKey); }

void PlayerKiller::OnFrame() {
    // The key's name may be half written in the inspector.
    if (Run::Developer() && Keys::Exists(KillKey) && Keys::Pressed(KillKey))
        PlayerManager::Instance()->PlayerAsTarget()->Die();
}

DESCRIBE(ClearPrefsButton) { METHODS(Click); }

void ClearPrefsButton::Click() { Preferences::DeleteAll(); }

}  // namespace Game::Devtools
