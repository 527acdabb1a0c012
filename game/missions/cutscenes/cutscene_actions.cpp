/*
 * Holds three actions that a cutscene frame can play: a colour fade, a walk of the hero and a
 * fixed camera. Each begins in StartScene, does its work in frame or step updates while IsPlaying
 * holds, and finishes in EndScene. The fade and the walk end by themselves and report to the
 * manager, whereas the camera shot lasts until the manager ends it. What the walk and the shot
 * borrow, the hero's control and the camera, they give back in EndScene.
 */
#include "game/missions/cutscenes/cutscene_actions.hpp"

#include "engine/animation/animator.hpp"
#include "engine/navigation/path_agent.hpp"
#include "engine/ui/picture.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/missions/cutscenes/cutscene_panel.hpp"

using namespace engine;

namespace Game::GlobalComponent {
using Character::PlayerInteractionsManager;

DESCRIBE(AnimatePanel) {
    FIELDS(Name, IsMainAction, StartColor, EndColor, TimeOut, Speed);
    STATE(IsPlaying, CurrentColor, timer);
}

void AnimatePanel::StartScene() {
    const auto panel = CutscenePanel::Instance();
    img = panel && panel->CutsceneAnimator ? panel->CutsceneAnimator->Host().FindInChildren<Picture>() : nullptr;
    timer = 0;
    CurrentColor = StartColor;
    if (img) img->SetTint(CurrentColor);
    Cutscene::StartScene();
}

void AnimatePanel::OnFrame() {
    if (!IsPlaying) return;
    // Time alone ends the fade, even with no picture found, so the frame can still go on.
    if (timer > TimeOut) {
        if (img) img->SetTint({0, 0, 0, 0});
        return EndScene(true);
    }
    timer += Time::Delta();
    // The share of the remaining way grows with the time played: half a second in, with a 0.02 s
    // frame and Speed 4, it is 0.02 * 0.5 * 4 = 0.04. The clamp keeps a long frame from
    // overshooting the end colour.
    CurrentColor = Lerp(CurrentColor, EndColor, Clamp01(Time::Delta() * timer * Speed));
    if (img) img->SetTint(CurrentColor);
}

DESCRIBE(CutscenePlayerMoveToPoint) {
    FIELDS(Name, IsMainAction, MoveSpeed, StartPosition, EndPosition, DistanceToPoint);
    STATE(IsPlaying);
}

void CutscenePlayerMoveToPoint::StartScene() {
    Cutscene::StartScene();
    velocityFilter = Character::InputFilter{kFilterSamples, 1};
    player = PlayerInteractionsManager::CurrentPlayer();
    // IsPlaying is already true here, and EndScene clears it again and reports, so an action that
    // cannot run does not hold up its frame.
    if (!player || !EndPosition) return EndScene(true);
    playerTransform = &player->Host();
    agent = player->agent;
    // The player component is off while the agent finds the way; EndScene reverses both.
    player->SetEnabled(false);
    if (agent) agent->SetEnabled(true);
    route = Start(MoveToPoint());
}

Routine CutscenePlayerMoveToPoint::MoveToPoint() {
    while (IsPlaying && player && Distance(playerTransform->Position(), EndPosition->Position()) > DistanceToPoint) {
        // The destination is sent again at each round, so an end point that moves is followed.
        // Arrival is tested at the same pace.
        if (agent && agent->Enabled()) agent->SetDestination(EndPosition->Position());
        co_await Seconds(kRouteSeconds);
    }
    // When IsPlaying is already false, something else ended the action and nothing is left to
    // report.
    if (IsPlaying) EndScene(true);
}

void CutscenePlayerMoveToPoint::OnStep() {
    if (!IsPlaying || !player || !player->animController) return;
    // Until the agent has a path, the hero heads straight for the end point.
    const Vec3 steering = agent && agent->HasPath() ? agent->SteeringTarget() : EndPosition->Position();
    const Vec3 direction = Normalized(steering - playerTransform->Position());
    velocityFilter.AddSample({direction.x, direction.z});
    const Vec2 average = velocityFilter.GetValue();
    Character::AnimationController::Input input;
    // Normalized again after the filter, so that smoothing bends the heading while MoveSpeed alone
    // sets the pace.
    input.camMove = Normalized(Vec3(average.x, 0, average.y)) * MoveSpeed;
    input.lookPos = EndPosition->Position() + kUp;
    player->animController->Move(input);
}

void CutscenePlayerMoveToPoint::EndScene(bool check) {
    route.Stop();
    if (agent) agent->SetEnabled(false);
    if (player) player->SetEnabled(true);
    player = nullptr;
    Cutscene::EndScene(check);
}

DESCRIBE(CustscenCameraControl) {
    FIELDS(Name, IsMainAction, CameraMode, Target, CameraPosition);
    STATE(IsPlaying, isChangeMode);
}

void CustscenCameraControl::StartScene() {
    Cutscene::StartScene();
    const auto player = PlayerInteractionsManager::CurrentPlayer();
    // The current hero replaces whatever target was set in the scene.
    Target = player ? Ref<Object>(&player->Host()) : nullptr;
    const auto director = Character::CameraManager::Instance();
    if (!director || !CameraMode) return;
    cameraMode = PoolManager::Instance()->GetFromPool<Character::CameraMode>(CameraMode);
    cameraTransform = &director->ViewCamera->Host();
    // Placed before the switch as well, so that the director's blend starts at the shot: a cutscene cuts.
    PlaceCamera();
    director->SetMode(cameraMode);
    if (Target) director->SetCameraTarget(Target);
    PlaceCamera();
    const auto* next = mainManager ? mainManager->NextFrame() : nullptr;
    // True when the next frame has no camera action, or there is no next frame: this shot must
    // then give the camera back itself.
    isChangeMode = !next || std::none_of(next->Scenes.begin(), next->Scenes.end(), [](const auto& action) {
        return dynamic_cast<const CustscenCameraControl*>(action.Get()) != nullptr;
    });
}

// The mode turns after the hero only slowly, so the shot begins on it.
void CustscenCameraControl::PlaceCamera() {
    if (CameraPosition) cameraTransform->SetPosition(CameraPosition->Position());
    if (Target) cameraTransform->Face(Target->Position() + kUp);
}

void CustscenCameraControl::OnLateFrame() {
    // Only the position is held; the turning is left to the mode.
    if (IsPlaying && cameraTransform && CameraPosition) cameraTransform->SetPosition(CameraPosition->Position());
}

void CustscenCameraControl::EndScene(bool check) {
    Cutscene::EndScene(check);
    if (cameraMode) PoolManager::Instance()->ReturnToPool(cameraMode);
    cameraMode = nullptr;
    // With another shot to follow, the camera is not reset in between. A cutscene cut short has
    // already cleared Inited, so the camera goes back even if a shot was due next.
    const bool handedOn = !isChangeMode && mainManager && mainManager->Inited();
    if (!handedOn) {
        if (const auto director = Character::CameraManager::Instance()) director->ResetCameraMode();
    }
}

}  // namespace Game::GlobalComponent
