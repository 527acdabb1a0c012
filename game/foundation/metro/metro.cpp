/*
 * Runs a metro ride from the stairs of one station to the exit of another. A station that the hero
 * walks into makes itself current and asks the manager to start; the entry cutscene, if there is
 * one, leads to the map panel. TakeTheSubway then leaves through the chosen terminus, and
 * ExitMetro through the current station. InMetro spans the ride and keeps a second one from
 * starting, so every way out has to reach ExitMetroCallback.
 */
#include "game/foundation/metro/metro.hpp"

#include "engine/physics/collider.hpp"
#include "engine/ui/controls.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/foundation/metro/metro_panel.hpp"
#include "game/missions/cutscenes/cutscene_manager.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/ui/map/map_marks.hpp"
#include "game/ui/map/mini_map.hpp"

using namespace engine;

namespace Game::GlobalComponent {
using Character::PlayerInteractionsManager;

DESCRIBE(Metro) {
    FIELDS(EnterPoint, MainEnterCutsceneManager, MainExitCutsceneManager, MetroMark);
    METHODS(ExitFromMetro, ExitMetroCallback);
}

void Metro::OnStart() {
    MetroManager::Instance()->RegisterMetro(this);
    if (!MetroMark) MetroMark = Host().FindInChildren<UI::MetroMarkForMiniMap>(Inactive::Include);
}

// Only a hero who has walked down the stairs, neither flying nor driving through.
void Metro::TryToEnter(Collider& other) {
    const auto player = other.FindInParents<Character::Player>();
    if (!player || player != PlayerInteractionsManager::CurrentPlayer() || player->IsFlying()) return;
    if (PlayerInteractionsManager::Instance()->inVehicle) return;
    // Height is relative to the station: with its origin at 10, a hero at 8.5 is 1.5 below and
    // stays out, while one at 7.9 is 2.1 below and goes in.
    if (player->Host().Position().y - Host().Position().y >= MetroHight) return;
    const auto manager = MetroManager::Instance();
    // Contact is reported again while the hero stays in the trigger, so without this check
    // CurrentMetro could be overwritten in the middle of a ride.
    if (manager->InMetro) return;
    manager->CurrentMetro = this;
    manager->GetInMetro();
}

void Metro::EnterInMetro(std::function<void()> callback) {
    MetroManager::Instance()->CurrentMetro = this;
    if (!MainEnterCutsceneManager) {
        if (callback) callback();
        return;
    }
    // The second function only ends the ride, without opening the panel.
    MainEnterCutsceneManager->Init(std::move(callback), [this] { ExitMetroCallback(); });
}

void Metro::ExitFromMetro() {
    const auto manager = MetroManager::Instance();
    manager->CurrentMetro = this;
    // Arrival makes this station the current one, and clearing the terminus makes the next ride
    // need a new choice.
    manager->TerminusMetro = nullptr;
    if (EnterPoint) Start(MoveHeroToExit());
    if (!MainExitCutsceneManager) return ExitMetroCallback();
    // The same function is given twice, so InMetro is cleared whichever of the two is called.
    MainExitCutsceneManager->Init([this] { ExitMetroCallback(); }, [this] { ExitMetroCallback(); });
}

Routine Metro::MoveHeroToExit() {
    while (true) {
        const auto interactions = PlayerInteractionsManager::Instance();
        // A refused teleport is tried again on the next frame, but a missing service ends the
        // routine, as there is nobody left to ask.
        if (!interactions || interactions->TeleportPlayerToPosition(EnterPoint->Position(), EnterPoint->Rotation()))
            co_return;
        co_await Frames(1);
    }
}

void Metro::ExitMetroCallback() { MetroManager::Instance()->InMetro = false; }

DESCRIBE(MetroManager) {
    FIELDS(MetroPanel, Metros);
    STATE(InMetro, CurrentMetro, TerminusMetro);
    METHODS(RegisterMetro, GetInMetro, SetTerminus, TakeTheSubway, ExitMetro);
}

Ref<MetroManager> MetroManager::Instance() { return Service<MetroManager>::Required("Metro Manager not find"); }

void MetroManager::OnDestroy() { Service<MetroManager>::Unregister(this); }

void MetroManager::OnStart() {
    if (const auto interactions = PlayerInteractionsManager::Instance()) {
        if (interactions->GetInMetroButton) getInButton = &interactions->GetInMetroButton->Host();
    }
    slowUpdate.Restart();
}

void MetroManager::RegisterMetro(Ref<Metro> metro) { AddOnce(Metros, metro); }

void MetroManager::HideFarButton() {
    const auto player = PlayerInteractionsManager::CurrentPlayer();
    if (!player || !CurrentMetro || !getInButton) return;
    if (Distance(player->Host().Position(), CurrentMetro->Host().Position()) > DistanceToDisableButton) {
        getInButton->SetActive(false);
    }
}

void MetroManager::GetInMetro() {
    if (InMetro || !CurrentMetro) return;
    if (getInButton) getInButton->SetActive(false);
    CurrentMetro->EnterInMetro([this] { OnEnteredMetro(); });
    // Without an entry cutscene OnEnteredMetro has already run by now, so it must not rely on
    // InMetro.
    InMetro = true;
}

void MetroManager::OnEnteredMetro() {
    ForgiveSmallWantedLevel();
    if (const auto map = UI::MiniMap::Instance()) map->ChangeMapSize(true);
    if (MetroPanel) MetroPanel->Open();
}

// One or two stars are forgotten, but the police never come to like the hero for a ride.
void MetroManager::ForgiveSmallWantedLevel() {
    const auto factions = Service<FactionsManager>::Registered();
    if (!factions) return;
    const int stars = factions->CurrentStarsCount();
    if (stars < 1 || stars > MaxCopStarsToLostAttention) return;
    const float relation = factions->GetPlayerRelationsValue(Faction::Police);
    if (relation >= 0) return;
    // The gain is at most 4 and is cut so that the sum stops at 1.5: from -5 it is min(4, 6.5) =
    // 4, from -1 it is min(4, 2.5) = 2.5.
    factions->ChangePlayerRelations(Faction::Police,
                                    std::min(2 * kForgivenRelationStep, kForgivenRelationMost - relation));
}

void MetroManager::TakeTheSubway() {
    if (!CurrentMetro || !TerminusMetro) return;
    if (const auto game = UI::UIGame::Instance()) game->Resume();
    TerminusMetro->ExitFromMetro();
}

void MetroManager::ExitMetro() {
    if (!CurrentMetro) return;
    if (const auto game = UI::UIGame::Instance()) game->Resume();
    CurrentMetro->ExitFromMetro();
}

}  // namespace Game::GlobalComponent
