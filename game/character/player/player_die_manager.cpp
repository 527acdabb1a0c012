/*
 * Takes the hero from death back to play. OnPlayerDie does what must happen at once and starts a
 * routine that waits out a pause, fades to black, resurrects and moves the hero behind the screen,
 * types a message, takes the fee and fades back in. The terms of the return sit in
 * currentRessurectInfo, which is filled while the hero still lies where it died and is used up
 * piece by piece. One flag lets a single sequence run at a time, the other marks a death that is
 * not yet made good.
 */
#include "game/character/player/player_die_manager.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/ui.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/events/game_event.hpp"
#include "game/foundation/props/world_helpers.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/ui/log/in_game_log_manager.hpp"
#include "game/ui/panels/menu_panel_manager.hpp"

using namespace engine;
using Game::GlobalComponent::Qwest::GameEventManager;

namespace Game::Character {
namespace {

/// Seconds from the end of the fade to the report of the death.
constexpr float DeadEventDelay = 2;
/// Metres.
constexpr float ClearAroundRadius = 260;

// Damage types without a case here, such as Energy, are reported as None.
DethType DeathBy(DamageType damage) {
    switch (damage) {
        case DamageType::Water: return DethType::Drowing;
        case DamageType::Explosion: return DethType::Explosion;
        case DamageType::Collision: return DethType::Falling;
        case DamageType::Bullet: return DethType::Shooting;
        default: return DethType::None;
    }
}

}  // namespace

DESCRIBE(PlayerDieManager::UILinks) { FIELDS(MenuManager, DeadPanel, BlackScreen, DeadMessageText); }
DESCRIBE(PlayerDieManager::RagdolChanger) { FIELDS(LastHitDamageType, ChangedRagdoll); }

DESCRIBE(PlayerDieManager) {
    FIELDS(Links, BlackScreenLevel, FadeSpeed, DeadMessage, TextTypingDelay, WaitingTime, LostWeaponAfterDead);
    FIELDS(HospitalRessurectCost, HospitalRessurectPoint, PoliceRessurectCost, PoliceRessurectPoint, Ports,
           RagdolChangers, OnPlayerDieEvent);
    STATE(dieInCar, isDied, deadEventTriggered);
}

Ref<Object> PlayerDieManager::GetSpecificRagdoll(DamageType damageType) const {
    // The first match wins, so a second entry for the same damage type has no effect.
    for (const RagdolChanger& changer : RagdolChangers) {
        if (changer.LastHitDamageType == damageType) return changer.ChangedRagdoll;
    }
    return nullptr;
}

void PlayerDieManager::OnPlayerDie() {
    // Set ahead of the guard so that a death during a running sequence is not lost: that call
    // returns at the next line, and DeathRoutine finds the flag at its end and starts another
    // round.
    isDied = true;
    if (std::exchange(deadEventTriggered, true)) return;
    ResetPanel();
    const auto quests = GameEventManager::Instance();
    if (quests->TimeQwestActive()) quests->QwestFailed(quests->CurrentTimeQwest);
    PlayerDiedEvent(Time::Now());
    PlayerInteractionsManager::Instance()->SwitchInOutVehicleButtons(false, false, false);
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, Relations::Neutral);
    FactionsManager::Instance()->ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
    Start(DeathRoutine());
}

// Fade goes on from whatever alpha it finds, so each round has to begin with a clear screen.
void PlayerDieManager::ResetPanel() const {
    Links.BlackScreen->SetTint(kClear);
    Links.DeadMessageText->SetText("");
}

Routine PlayerDieManager::DeathRoutine() {
    // A hero who falls while the game stands still, as when a revive is refused over the shop or the pause menu, lies
    // behind that screen until play resumes: the dead panel would take its place and nothing could close it.
    while (GameplayUtils::OnPause()) co_await NextFrame();
    // Has to be read before the dead panel opens, or the sequence would end by opening the dead
    // panel again.
    const auto previousPanel = Links.MenuManager->GetCurrentPanel();
    Links.MenuManager->OpenPanel(Links.DeadPanel);
    // Whoever reported the death is not done with the body yet.
    co_await NextFrame();
    // With a level of 1 and a step of 0.1 this takes about ten frames.
    co_await Fade(BlackScreenLevel, FadeSpeed);

    // Worked out before the hero is back and can be hit again, and kept in a local because the
    // report comes seconds later. A death in a car outranks the damage type, and the exchange
    // keeps the flag from colouring the next death.
    const DethType death =
        std::exchange(dieInCar, false) ? DethType::CarAccident : DeathBy(PlayerManager::Hero().LastDamageType);
    // The hero has not been moved yet, so this clears the surroundings of the place of death.
    EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(PlayerManager::Hero().Host().Position(),
                                                                 ClearAroundRadius);
    GlobalComponent::SectorManager::Instance()->PlayerDieEvent();
    // Must precede the resurrection, since the nearest port is measured from where the hero died.
    ChangeRessurectInfo();
    RessurectPlayer();
    co_await ShowMessage();
    PayRessurectCost();

    co_await Fade(0, 2 * FadeSpeed);
    Links.MenuManager->OpenPanel(previousPanel);
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    // Released before the check below, as OnPlayerDie would otherwise stop at its guard.
    // RessurectPlayer cleared isDied, so if it is set now, the hero has died since.
    deadEventTriggered = false;
    // The hero may have died again behind the black screen.
    if (isDied) OnPlayerDie();
    co_await ReportDeath(death);
}

// The change is made per frame, so the length of the fade follows the frame rate. The loop ends
// only on exact equality: the change must be above 0, and Approach has to land on the target.
Routine PlayerDieManager::Fade(float alpha, float change) {
    const auto screen = Links.BlackScreen;
    while (screen->Tint().a != alpha) {
        screen->SetTint(screen->Tint().WithAlpha(Approach(screen->Tint().a, alpha, change)));
        co_await NextFrame();
    }
}

Routine PlayerDieManager::ShowMessage() {
    // Cut by code points, so that a character of several bytes is never shown in halves.
    const std::u32string message = CodePoints(DeadMessage);
    // "Hi" shows as "H", "Hi", a pause, "H" and nothing. With the default times that takes 2 * 0.2
    // + 1 + 2 * 0.1 = 1.6 seconds.
    for (std::size_t length = 1; length <= message.size(); ++length) {
        Links.DeadMessageText->SetText(ToUtf8(message.substr(0, length)));
        co_await RealSeconds(TextTypingDelay);
    }
    co_await RealSeconds(WaitingTime);
    for (std::size_t length = message.size(); length > 0; --length) {
        Links.DeadMessageText->SetText(ToUtf8(message.substr(0, length - 1)));
        co_await RealSeconds(TextTypingDelay / 2);
    }
}

Routine PlayerDieManager::ReportDeath(DethType death) {
    co_await Seconds(DeadEventDelay);
    // Waits in steps of a whole transformation until none is running. The hero is asked for afresh
    // each time, because another one may have taken over meanwhile.
    while (PlayerManager::Hero().Transformer && PlayerManager::Hero().Transformer->transformating)
        co_await Seconds(PlayerManager::Hero().Transformer->timeToTransformation);
    if (OnPlayerDieEvent) OnPlayerDieEvent->Raise();
    GameEventManager::Instance()->Event().PlayerDeadEvent(death);
}

void PlayerDieManager::ChangeRessurectInfo() {
    const Player& hero = PlayerManager::Hero();
    // Water is tested first, so a hero that drowns after a police hit still goes to a port. By
    // default that costs 500, and the police 1000. The last case never takes the weapon, whatever
    // LostWeaponAfterDead says.
    if (hero.LastDamageType == DamageType::Water) {
        currentRessurectInfo = {NearestPort(), HospitalRessurectCost, LostWeaponAfterDead};
    } else if (hero.LastHitOwner && hero.LastHitOwner->Faction == Faction::Police) {
        currentRessurectInfo = {PoliceRessurectPoint, PoliceRessurectCost, LostWeaponAfterDead};
    } else {
        currentRessurectInfo = {HospitalRessurectPoint, HospitalRessurectCost, false};
    }
}

Ref<Object> PlayerDieManager::NearestPort() const {
    const Vec3 position = PlayerManager::Hero().Host().Position();
    // A death by water needs at least one port, since at(0) throws on an empty list. Of two ports
    // equally far away the earlier one stays.
    ObjectRef nearest = Ports.at(0);
    for (const ObjectRef& port : Ports) {
        if (Distance(port->Position(), position) < Distance(nearest->Position(), position)) nearest = port;
    }
    return nearest;
}

void PlayerDieManager::RessurectPlayer() {
    // Only logged: MoveToRessurectPoint falls back on the hospital.
    if (!currentRessurectInfo.RessurectTransform) Log::Error("Variable RessurectTransform is not assigned.");
    PlayerManager::Hero().Resurrect();
    if (std::exchange(currentRessurectInfo.WeaponLost, false)) PlayerManager::Hero().LostCurrentWeapon();
    MoveToRessurectPoint(PlayerManager::Hero().Host());
    if (const auto traffic = Service<Traffic::TrafficManager>::Registered()) traffic->ResetCopsVehicleSlot();
    // Cleared before the event, so that its listeners already see a living hero at its new place.
    isDied = false;
    PlayerResurrectEvent(Time::Now());
}

void PlayerDieManager::ResetPlayerPos(bool isCar) {
    // The fee and the weapon loss that this fills in are not applied here; the next death writes
    // them anew before it uses them.
    ChangeRessurectInfo();
    // In a vehicle the hero's parent is moved and carries the hero along, so the hero must be
    // attached to it.
    MoveToRessurectPoint(isCar ? *PlayerManager::Hero().Host().Parent() : PlayerManager::Hero().Host());
}

void PlayerDieManager::MoveToRessurectPoint(Object& moved) {
    // Taken out of the info, so that a point serves for one move only.
    ObjectRef point = std::exchange(currentRessurectInfo.RessurectTransform, nullptr);
    if (!point) point = HospitalRessurectPoint;
    moved.SetPose(point->Position(), point->Rotation());
    // Has to follow the move, so that the guard counts from the new position and not from the one
    // just left.
    if (const auto guard = PlayerManager::Hero().Find<DontGoThroughThings>()) guard->SetPrevPostion();
}

void PlayerDieManager::PayRessurectCost() {
    // Zeroed as it is read, so one death is charged once. A cost of 0 leaves the money alone and
    // shows no message.
    const int cost = std::exchange(currentRessurectInfo.RessurectCost, 0);
    if (cost == 0) return;
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - cost);
    if (const auto log = Service<InGameLogManager>::Registered())
        log->RegisterNewMessage(MessageType::NegativeMoney, std::to_string(-cost));
}

}  // namespace Game::Character
