/*
 * Bridges the game to the Android activity: questions go out through Ask, plain commands through
 * androidJni. Where there is no activity to call, questions are answered from the fields or by
 * test values, and the video and payment callbacks fire at once, so that their flows still finish.
 */
#include "game/platform/bridge/constant.hpp"

#include "engine/os/activity.hpp"

using namespace engine;

namespace {

constexpr int kTestAge = 18;

// The type of the cached field picks the overload, and with it the kind of question put to the
// activity.
void Fetch(Activity& activity, std::string_view method, bool& answer) { answer = activity.AskBool(method); }
void Fetch(Activity& activity, std::string_view method, int& answer) { answer = activity.AskInt(method); }
void Fetch(Activity& activity, std::string_view method, std::string& answer) { answer = activity.AskString(method); }

// Logs flags as words; the template below passes other values through unchanged.
const char* Spelled(bool flag) { return flag ? "True" : "False"; }
template <class T>
const T& Spelled(const T& value) {
    return value;
}

}  // namespace

DESCRIBE(Constant) {
    FIELDS(isTest, nStatus, bAdProj, bReward, bOrder, nPlan, sChannel, nAge);
    METHODS(getReward, getOrder, getChannel, getAge, getStatus, getAdProj, getPlan, changeState, showTip, exit,
            moreGame, clickYS, clickAge, wuchu, openNativeIcon, closeNativeIcon);
}

void Constant::OnCreate() {
    Log::Info("Constant Start");
    Service<Constant>::RegisterFirst(this);
}

// Null in a test run, or when there is no current activity, so each caller checks before it calls.
Activity* Constant::getAndroidJo() const { return isTest ? nullptr : Activity::Current(); }

void Constant::androidJni(std::string_view method) const {
    Log::Info("{}", method);
    if (Activity* activity = getAndroidJo()) activity->Call(method);
}

// The log line shows the value held before the question. A real answer overwrites the field, and
// without an activity the field keeps its value. In a test run the field is ignored: getAge gives
// 18 whatever nAge holds.
template <class T>
T Constant::Ask(std::string_view method, std::string_view separator, T& cached, T testAnswer) {
    Log::Info("{}{}{}", method, separator, Spelled(cached));
    if (Activity* activity = getAndroidJo()) Fetch(*activity, method, cached);
    return isTest ? testAnswer : cached;
}

bool Constant::getReward() { return Ask("getReward", "：", bReward, false); }
bool Constant::getOrder() { return Ask("getOrder", "：", bOrder, false); }
// The type is spelled out because the literal "none" would otherwise be deduced as a character
// pointer, in conflict with the string field.
std::string Constant::getChannel() { return Ask<std::string>("getChannel", "：", sChannel, "none"); }
int Constant::getAge() { return Ask("getAge", "：", nAge, kTestAge); }
int Constant::getStatus() { return Ask("getStatus", "", nStatus, 0); }
bool Constant::getAdProj() { return Ask("getAdProj", "", bAdProj, false); }
int Constant::getPlan() { return Ask("getPlan", "", nPlan, 0); }

// The callback is stored before the call, so it is in place however soon the answer comes. A
// second request replaces the one still waiting.
void Constant::openVideo(Callback onReward) {
    rewardEvent = std::move(onReward);
    androidJni("openVideo");
    if (!getAndroidJo()) FireRewardEvent();
}

void Constant::PlayVideoThen(std::string line, Callback then, AnyRef owner) {
    openVideo([line = std::move(line), then = std::move(then), owner] {
        Log::Info("{}", line);
        // Without an owner the callback always runs. With one it runs only while the owner still
        // exists, so a screen closed during the video is not called back.
        if (then && (!owner.WasSet() || owner)) then();
    });
}

void Constant::pay(int order, Callback onPaid) {
    Log::Info("pay{}", order);
    orderEvent = std::move(onPaid);
    Activity* activity = getAndroidJo();
    activity ? activity->Call("pay", order) : FireOrderEvent();
}

// Taken by value, so the callback stays alive while it runs even if it starts another request that
// replaces the stored one.
void Constant::Fire(Callback callback) {
    if (callback) callback();
}

void Constant::changeState(int state) {
    Log::Info("changeState{}", state);
    if (Activity* activity = getAndroidJo()) activity->Call("changeState", state);
}

void Constant::showTip(const std::string& text) {
    if (isTest) return;
    Log::Info("showTip：{}", text);
    if (Activity* activity = getAndroidJo()) activity->Call("showTip", text);
}

void Constant::exit() {
    androidJni("exit");
    // A test run has no activity to close the game, so the engine is asked to quit.
    if (isTest) Run::RequestQuit();
}

void Constant::moreGame() { androidJni("moreGame"); }
void Constant::clickAge() { androidJni("clickAge"); }

// Unlike moreGame, which still logs its name in a test run, this does nothing at all there.
void Constant::clickYS() {
    if (!isTest) androidJni("clickYS");
}

void Constant::wuchu() {
    if (!isTest) androidJni("wuchu");
}

void Constant::openNativeIcon() {
    if (!isTest) androidJni("openNativeIcon");
}

void Constant::closeNativeIcon() {
    if (!isTest) androidJni("closeNativeIcon");
}
