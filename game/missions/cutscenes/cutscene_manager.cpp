/*
 * Steps through the frames of a cutscene and reports how it ended. Init opens the panel and starts
 * the first frame; from there, actions that end call CheckFrame, which moves on through StopFrame
 * until StopScene runs the normal callback. A frame that runs out of time, or the hero's death,
 * leads to StopAllFrame and the forced callback instead. The `init` flag marks a running cutscene
 * and guards these paths.
 */
#include "game/missions/cutscenes/cutscene_manager.hpp"

#include "game/character/player/player_die_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/missions/cutscenes/cutscene_panel.hpp"

using namespace engine;

namespace Game::GlobalComponent {

DESCRIBE(Cutscene) {
    FIELDS(Name, IsMainAction);
    STATE(IsPlaying);
    METHODS(StartScene);
}

void Cutscene::EndScene(bool check) {
    IsPlaying = false;
    // IsPlaying is already false here, so CheckFrame does not count this action among those still
    // playing.
    if (check && mainManager) mainManager->CheckFrame(this);
}

DESCRIBE(CutsceneManager::Frame) { FIELDS(Name, Scenes, Time, EndMainAction); }

DESCRIBE(CutsceneManager) {
    FIELDS(Scenes, ForcedStop);
    STATE(sceneIndex, timer);
    GETTERS(Inited, CurrentIndex);
    METHODS(StopFrame, StopScene, StopAllFrame);
}

void CutsceneManager::Init(Callback normalCallback, Callback forcedCallback) {
    if (const auto interactions = Character::PlayerInteractionsManager::Instance()) player = interactions->Player();
    if (const auto panel = CutscenePanel::Instance()) panel->Open();
    sceneIndex = 0;
    callback = std::move(normalCallback);
    fCallback = std::move(forcedCallback);
    init = true;
    StartMove();
    if (const auto deaths = Character::PlayerDieManager::Instance()) {
        deaths->PlayerDiedEvent.AddOnce({this, &CutsceneManager::OnPlayerDied});
    }
}

void CutsceneManager::StartMove() {
    if (Scenes.empty()) return;
    Frame& frame = Scenes[sceneIndex];
    for (const auto& action : frame.Scenes) {
        if (!action) continue;
        action->Init(this);
        action->StartScene();
    }
    timer = frame.Time;
}

void CutsceneManager::OnFrame() {
    if (!init) return;
    timer -= Time::Delta();
    // The limit belongs to one frame, but passing it ends the whole cutscene.
    if (timer <= 0) StopAllFrame();
}

void CutsceneManager::OnDestroy() {
    if (const auto deaths = Character::PlayerDieManager::Instance()) deaths->PlayerDiedEvent.RemoveAll(this);
}

void CutsceneManager::OnPlayerDied(float /*time*/) { StopAllFrame(); }

const CutsceneManager::Frame* CutsceneManager::NextFrame() const {
    return sceneIndex + 1 < Count(Scenes) ? &Scenes[sceneIndex + 1] : nullptr;
}

void CutsceneManager::CheckFrame(Ref<Cutscene> action) {
    if (!init || Scenes.empty()) return;
    if (action && action->IsMainAction && Scenes[sceneIndex].EndMainAction) StopFrame();
    // StopFrame may just have ended the last frame, and with it the cutscene.
    if (!init) return;
    const auto& actions = Scenes[sceneIndex].Scenes;
    if (std::none_of(actions.begin(), actions.end(), [](const auto& a) { return a && a->IsPlaying; })) StopFrame();
}

void CutsceneManager::StopFrame() {
    if (!init || Scenes.empty()) return;
    for (const auto& action : Scenes[sceneIndex].Scenes) {
        // Ended without a check, or each action would call back into CheckFrame while its frame is
        // being stopped.
        if (action && action->IsPlaying) action->EndScene(false);
    }
    // With three frames, index 2 is the last: 2 + 1 >= 3 ends the cutscene.
    if (sceneIndex + 1 >= Count(Scenes)) return StopScene();
    ++sceneIndex;
    StartMove();
}

// `init` falls before the callback runs, so that the callback may start a cutscene again.
void CutsceneManager::StopScene() {
    if (!init) return;
    if (const auto panel = CutscenePanel::Instance()) panel->Close();
    init = false;
    if (callback) callback();
}

void CutsceneManager::StopAllFrame() {
    if (!init) return;
    if (const auto panel = CutscenePanel::Instance()) panel->Close();
    // Cleared before the actions end, so that a camera action sees no cutscene running and resets
    // the camera.
    init = false;
    if (fCallback) fCallback();
    for (const auto& frame : Scenes) {
        for (const auto& action : frame.Scenes) {
            if (action && action->IsPlaying) action->EndScene(false);
        }
    }
}

}  // namespace Game::GlobalComponent
