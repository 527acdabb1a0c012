/*
 * Shows a panel, runs the callback after two ends of frame and hides the panel once ten frames
 * have passed since the request.
 */
#include "game/foundation/quality/waiting_panel_controller.hpp"

using namespace engine;

namespace Game::GlobalComponent::Quality {
namespace {

constexpr int kShownFrames = 10;

}  // namespace

DESCRIBE(WaitingPanelController) { FIELDS(PanelWaiting); }

void WaitingPanelController::StartWaiting(std::function<void()> callback) {
    PanelWaiting->SetActive(true);
    // Requested in frame 200, the panel hides in frame 210; another request before then moves that
    // frame on.
    timer = Time::FrameCount() + kShownFrames;
    Start(CallWhenShown(std::move(callback)));
}

Routine WaitingPanelController::CallWhenShown(std::function<void()> callback) {
    co_await EndOfFrame();
    // The second wait leaves a whole frame for drawing the panel before the callback can hold
    // things up.
    co_await EndOfFrame();
    callback();
}

void WaitingPanelController::OnLateFrame() {
    if (timer == 0 || Time::FrameCount() < timer) return;
    PanelWaiting->SetActive(false);
    timer = 0;
}

}  // namespace Game::GlobalComponent::Quality
