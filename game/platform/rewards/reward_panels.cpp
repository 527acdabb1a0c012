/*
 * Puts a reward panel in the place of a state report to the channel. The controller picks the
 * canvas for the orientation at its start, and ChangeThePanelState then either reports the state
 * directly or has that canvas show the named panel. Enabling a panel hides its close button and
 * starts the routine that brings it back. Closing the panel sends the report, if the panel asks
 * for one. Panels and buttons grow through the same scaling routine.
 */
#include "game/platform/rewards/reward_panels.hpp"

#include "game/platform/bridge/constant.hpp"

using namespace engine;

namespace {

constexpr float kSmallestScale = 0.1f;
constexpr float kOvershootScale = 1.2f;
constexpr float kHiddenPropsSeconds = 30;

/// A change of scale, and the real seconds from one change to the next.
struct Pace {
    float step;
    float seconds;
};

constexpr Pace kPanelGrowth{0.075f, 0.01f};
constexpr Pace kPanelSettling{-0.05f, 0.01f};
constexpr Pace kButtonGrowth{0.1f, 0.005f};

Routine ScaleUntil(Ref<Object> object, float limit, Pace pace) {
    // The sign of the step sets the direction, and the loop ends once x reaches or passes the
    // limit. Growth from 0.1 by 0.075 towards 1.2 takes 15 steps and stops near 1.225.
    while ((limit - object->LocalScale().x) * pace.step > 0) {
        object->SetLocalScale(object->LocalScale() + Vec3(pace.step, pace.step, 0));
        co_await RealSeconds(pace.seconds);
    }
}

/// Shows the object, shrunk if it is to grow, and tells whether it is.
bool ShowToGrow(Object& object) {
    const bool animated = RewardController::Instance()->isShowAni;
    // The scale is set before the object is activated, so that it does not flash up at full size.
    if (animated) object.SetLocalScale({kSmallestScale, kSmallestScale, 1});
    object.SetActive(true);
    return animated;
}

void LogMissingObject() { Log::Error("未找到指定对象，请添加后再试"); }

}  // namespace

DESCRIBE(RewardPanel) { FIELDS(panelState, isChangeState, closeBtn, delayTime); }

void RewardPanel::OnEnable() {
    if (!closeBtn) closeBtn = Host().FindChild("CloseBtn");
    if (!closeBtn) return LogMissingObject();
    // Done at each enabling, so a panel that is opened again hides its button again.
    closeBtn->SetActive(false);
    // The routine and ShowToGrow both use the controller without a test, so it has to exist before
    // they run.
    if (RewardController::Instance()) Start(ShowCloseButton());
}

Routine RewardPanel::ShowCloseButton() {
    if (RewardController::Instance()->isDelayShows) co_await RealSeconds(delayTime);
    if (ShowToGrow(*closeBtn)) co_await ScaleUntil(closeBtn, 1, kButtonGrowth);
}

DESCRIBE(RewardCanvas) {
    FIELDS(rewardPanels);
    METHODS(ShowThisRewardPanel, OnCloseBtnClick, OnGetRewardBtnClick, OnDoubleRewardBtnClick);
}

void RewardCanvas::OnStart() {
    rewardPanel = Host().FindChild("RewardPanel");
    if (!rewardPanel || rewardPanels.empty()) return Log::Error("未找到指定对象，无法初始化");
    rewardPanel->SetActive(false);
    for (const auto& panel : rewardPanels) panel->SetActive(false);
}

// A name that matches no panel hides them all and leaves the dim root as it was.
void RewardCanvas::ShowThisRewardPanel(const std::string& panelName) {
    if (rewardPanels.empty()) return LogMissingObject();
    for (const auto& panel : rewardPanels) {
        if (panel->Name() == panelName) {
            Start(Open(panel));
        } else {
            panel->SetActive(false);
        }
    }
}

Routine RewardCanvas::Open(Ref<Object> panel) {
    rewardPanel->SetActive(true);
    // Without animation the panel is already visible at the scale it had, and nothing is left to
    // do.
    if (!ShowToGrow(*panel)) co_return;
    co_await ScaleUntil(panel, kOvershootScale, kPanelGrowth);
    co_await ScaleUntil(panel, 1, kPanelSettling);
}

void RewardCanvas::OnCloseBtnClick(Ref<RewardPanel> panel) const {
    panel->Host().SetActive(false);
    rewardPanel->SetActive(false);
    // The state sent is the panel's own `panelState`, not the one that was passed to
    // ChangeThePanelState.
    if (panel->isChangeState) Constant::Instance()->changeState(panel->panelState);
    Constant::Instance()->closeNativeIcon();
}

void RewardCanvas::OnGetRewardBtnClick(Ref<RewardPanel> /*panel*/) const {
    Constant::Instance()->PlayVideoThen("领取奖励");
}

void RewardCanvas::OnDoubleRewardBtnClick(Ref<RewardPanel> /*panel*/) const {
    Constant::Instance()->PlayVideoThen("领取双倍奖励");
}

DESCRIBE(RewardController) {
    FIELDS(isPortrait, isShowAni, isDelayShows);
    STATE(isReward, currentCanvas);
    METHODS(ChangeThePanelState);
}

// The menu makes one every time it loads; the first lives on.
void RewardController::OnCreate() {
    Service<RewardController>::RegisterFirst(this) ? Host().KeepAcrossScenes() : Host().Destroy();
}

void RewardController::OnStart() {
    const auto portrait = Host().FindChild("RewardCanvas_Portrait");
    const auto landscape = Host().FindChild("RewardCanvas_Landscape");
    if (portrait && landscape) {
        portrait->SetActive(isPortrait);
        landscape->SetActive(!isPortrait);
        // `currentCanvas` is set only if both canvases are found, although just one of them is
        // used.
        currentCanvas = (isPortrait ? portrait : landscape)->Find<RewardCanvas>();
    } else {
        Log::Error("未找到指定 Canvas ");
    }
    // Read once, so a later change of `getReward` does not reach this controller.
    isReward = Constant::Instance()->getReward();
}

void RewardController::ChangeThePanelState(int state, const std::string& panelName) const {
    const auto channel = Constant::Instance();
    // Three cases skip the panel and report at once: rewards are off, no panel is named, or the
    // view closes on the one channel tested here.
    if (!isReward || panelName.empty() || (state == ScreenState::kViewClosed && channel->getChannel() == "vivo")) {
        return channel->changeState(state);
    }
    currentCanvas->ShowThisRewardPanel(panelName);
    channel->openNativeIcon();
}

DESCRIBE(RewardedAds) { METHODS(Click); }

DESCRIBE(GameReward) {
    FIELDS(RewardProps);
    METHODS(OnButtonClick);
}

void GameReward::OnButtonClick() {
    RewardProps->SetActive(false);
    isShow = true;
}

void GameReward::OnFrame() {
    if (!isShow) return;
    // This wait counts `Time::Delta`, whereas the panel animations wait in real seconds.
    time += Time::Delta();
    if (time < kHiddenPropsSeconds) return;
    RewardProps->SetActive(true);
    isShow = false;
}
