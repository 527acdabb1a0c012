#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Activity;
}

/// The screens and moments that are reported to the store channel.
namespace ScreenState {
inline constexpr int kViewClosed = 1;
inline constexpr int kGame = 2;
inline constexpr int kPaused = 4;
inline constexpr int kExit = 5;
inline constexpr int kSettings = 6;
inline constexpr int kMissions = 7;
inline constexpr int kUpgrades = 8;
inline constexpr int kAchievements = 9;
inline constexpr int kShop = 10;
inline constexpr int kWeaponChoice = 11;
inline constexpr int kDailyBonus = 12;
inline constexpr int kBossMissionDeath = 16;
inline constexpr int kJump = 20;
inline constexpr int kSprint = 21;
}  // namespace ScreenState

/// The game's only door to the store channel's kit. Each call goes to the activity's method of the same name. Without
/// an activity, queries give the last answer and rewards and orders succeed at once.
class Constant final : public engine::Component {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Type<Constant>& type);
    /// Every scene has one.
    static engine::Ref<Constant> Instance() { return Service<Constant>::Registered(); }

    /// Whether a rewarded video is available.
    bool getReward();
    bool getOrder();
    std::string getChannel();
    int getAge();
    int getStatus();
    bool getAdProj();
    int getPlan();

    /// Each replaces the callback of the request before it. When the kit grants nothing, the callback never runs.
    void openVideo(Callback onReward);
    /// Plays a rewarded video; once it has been watched, logs `line` and runs `then`, unless `owner` is gone by then.
    void PlayVideoThen(std::string line, Callback then = {}, engine::AnyRef owner = {});
    void pay(int order, Callback onPaid);
    void FireRewardEvent() { Fire(rewardEvent); }
    void FireOrderEvent() { Fire(orderEvent); }

    /// Takes a number of `ScreenState`.
    void changeState(int state);
    void showTip(const std::string& text);
    void exit();
    void moreGame();
    /// Opens the kit's privacy page.
    void clickYS();
    void clickAge();
    void wuchu();
    void openNativeIcon();
    void closeNativeIcon();

    /// While on, nothing reaches the kit.
    bool isTest = true;
    int nStatus = 0;
    bool bAdProj = true;
    bool bReward = true;
    bool bOrder = false;
    int nPlan = 0;
    std::string sChannel = "xiaomi";
    int nAge = 8;

private:
    /// Takes a copy, because a callback may make the next request.
    static void Fire(Callback callback);

    void OnCreate() override;

    /// None off the device and in tests.
    engine::Activity* getAndroidJo() const;
    /// Logs a request without arguments and passes it on.
    void androidJni(std::string_view method) const;
    template <class T>
    T Ask(std::string_view method, std::string_view separator, T& cached, T testAnswer);

    Callback rewardEvent;
    Callback orderEvent;
};
