#pragma once

#include "game/foundation/services/service.hpp"

/// One of the menus' reward panels. Its close button comes late.
class RewardPanel final : public engine::Component {
public:
    static void Describe(engine::Type<RewardPanel>& type);

    /// Reported to the store channel on closing, with `isChangeState`.
    int panelState = 1;
    bool isChangeState = true;
    engine::Ref<engine::Object> closeBtn;
    /// Real seconds.
    float delayTime = 3;

private:
    void OnEnable() override;
    engine::Routine ShowCloseButton();
};

/// The reward panels for one orientation of the screen.
class RewardCanvas final : public engine::Component {
public:
    static void Describe(engine::Type<RewardCanvas>& type);

    void ShowThisRewardPanel(const std::string& panelName);
    void OnCloseBtnClick(engine::Ref<RewardPanel> panel) const;
    /// Both play a video and give nothing.
    void OnGetRewardBtnClick(engine::Ref<RewardPanel> panel) const;
    void OnDoubleRewardBtnClick(engine::Ref<RewardPanel> panel) const;

    std::vector<engine::Ref<engine::Object>> rewardPanels;

private:
    void OnStart() override;
    engine::Routine Open(engine::Ref<engine::Object> panel);

    /// The dim root of the panels.
    engine::Ref<engine::Object> rewardPanel;
};

/// Opens a reward panel in place of a report to the store channel. It lives across scenes.
class RewardController final : public engine::Component {
public:
    static void Describe(engine::Type<RewardController>& type);
    static engine::Ref<RewardController> Instance() { return Service<RewardController>::Registered(); }

    void ChangeThePanelState(int state, const std::string& panelName) const;

    bool isPortrait = false;
    bool isShowAni = false;
    bool isDelayShows = false;
    bool isReward = false;
    engine::Ref<RewardCanvas> currentCanvas;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// A reward button that only notes its clicks.
class RewardedAds final : public engine::Component {
public:
    static void Describe(engine::Type<RewardedAds>& type);

    void Click() const { engine::Log::Info("Reward Click"); }
};

/// Hides a group of reward buttons for half a minute after the first click on one.
class GameReward final : public engine::Component {
public:
    static void Describe(engine::Type<GameReward>& type);

    void OnButtonClick();

    engine::Ref<engine::Object> RewardProps;

private:
    void OnFrame() override;

    float time = 0;
    /// The timer runs.
    bool isShow = false;
};
