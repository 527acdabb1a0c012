/*
 * Moves the host along the x axis while the camera follows it, then puts the hero at its position
 * and hands him to physics. OnCreate decides whether the flight takes place, freezes the hero's
 * body and queues the four delayed calls; OnStep does the moving. With the default times the gift
 * comes at 1 s, the release at 3 s, the outside plane at 3.5 s and the removal at 8 s.
 */
#include "game/missions/guide/start_plane.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/os/preferences.hpp"
#include "engine/physics/body.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/missions/quests/qwest_profile.hpp"
#include "game/platform/rewards/popup_reward.hpp"

using namespace engine;

namespace {

constexpr const char* kFirstTutorialKey = "FirstTutorial";

}  // namespace

DESCRIBE(StartPlane) {
    FIELDS(menuPlane, player, OnlyBeforeQwest, GiftSeconds, ReleaseSeconds, MenuPlaneSeconds, RemoveSeconds,
           StepDistance);
    STATE(planePos, inPlane);
}

void StartPlane::OnCreate() {
    Service<StartPlane>::Register(this);
    // An empty name means no condition. Leaving here comes before the body is frozen or a call is
    // queued, so a player who has finished the quest keeps control of the hero.
    if (!OnlyBeforeQwest.empty() && Game::GlobalComponent::Qwest::QwestProfile::IsDone(OnlyBeforeQwest)) {
        return Host().SetActive(false);
    }
    inPlane = true;
    if (menuPlane) menuPlane->SetActive(false);
    // The reference can stay empty when there is no manager or no hero yet, so Release tests it
    // again.
    if (!player) {
        const auto manager = Game::Character::PlayerManager::Instance();
        if (manager && manager->Player) player = manager->Player->MainRigidbody();
    }
    if (player) player->Kinematic = true;
    // The view rides along until the hero jumps.
    if (const auto camera = Game::Character::CameraManager::Instance()) camera->SetCameraTarget(Host());
    After(GiftSeconds, &StartPlane::Gift);
    After(ReleaseSeconds, &StartPlane::Release);
    After(MenuPlaneSeconds, &StartPlane::ShowMenuPlane);
    After(RemoveSeconds, &StartPlane::Remove);
}

void StartPlane::OnStart() {
    if (const auto sound = Find<Speaker>()) sound->Play();
}

void StartPlane::OnStep() {
    // The distance is per step and not scaled by time: at the default of 1, ten steps move the
    // plane 10 units towards negative x.
    Host().SetPosition(Host().Position() - Vec3(StepDistance, 0, 0));
    planePos = Host().Position();
}

void StartPlane::Gift() {
    // A key that was never stored reads as 0, so the popup needs a nonzero value saved earlier.
    if (Preferences::GetInt(kFirstTutorialKey, 0) == 0) return;
    if (const auto popup = PopupReward::Instance()) popup->SetGiftPopup();
}

void StartPlane::Release() {
    if (!player) return;
    // The body is placed before Kinematic is cleared, so the fall begins where the plane is now
    // and not where the hero stood before.
    player->Host().SetPosition(Host().Position());
    player->Kinematic = false;
    if (const auto camera = Game::Character::CameraManager::Instance()) camera->SetCameraTarget(player->Host());
}

void StartPlane::ShowMenuPlane() {
    inPlane = false;
    if (menuPlane) menuPlane->SetActive(true);
}

void StartPlane::Remove() { Host().SetActive(false); }
