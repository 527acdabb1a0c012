/*
 * Answers the game's store calls by name, at once for queries and through an overlay for tips and
 * videos. Handle only starts a toast or video; OnFrame counts them down in unscaled time, so a
 * paused game does not hold them up.
 */
#include "app/store_kit.hpp"

#include "engine/input/input_feed.hpp"
#include "engine/ui/ui.hpp"

using namespace engine;

namespace App {
namespace {

constexpr int kAge = 18;
constexpr float kToastSeconds = 2.5f;
constexpr float kVideoSeconds = 3;
constexpr const char* kReceiver = "RewardNode";

}  // namespace

Activity::Answer StoreKit::Handle(std::string_view method, const Argument& argument) {
    if (method == "getReward") return true;
    if (method == "getOrder" || method == "getAdProj") return false;
    if (method == "getChannel") return channel_;
    if (method == "getAge") return kAge;
    if (method == "getStatus" || method == "getPlan") return 0;

    if (method == "showTip") ShowToast(std::get<std::string>(argument));
    if (method == "openVideo") BeginVideo();
    if (method == "exit") Run::RequestQuit();
    if (method == "clickYS") Part("Policy").SetActive(true);
    // Actions and unknown methods alike return an empty answer.
    return {};
}

void StoreKit::OnFrame() {
    if (videoSeconds_ > 0) PlayVideo();
    if (toastSeconds_ > 0) {
        toastSeconds_ -= Time::UnscaledDelta();
        Part("Toast").SetActive(toastSeconds_ > 0);
    }
}

void StoreKit::ShowToast(const std::string& text) {
    toastSeconds_ = kToastSeconds;
    Part("Toast/Label").Find<Label>()->SetText(text);
    Part("Toast").SetActive(true);
}

void StoreKit::BeginVideo() {
    videoSeconds_ = kVideoSeconds;
    // MouseLook reads this flag as well and lets go of the mouse during the video.
    InputFeed::SetSwallowed(true);
    Part("Video").SetActive(true);
    // Sets the bar at once, so that it does not show where the last video ended.
    PlayVideo();
}

void StoreKit::PlayVideo() {
    videoSeconds_ -= Time::UnscaledDelta();
    // With 2.25 of 3 seconds left the bar stands at 0.25.
    Part("Video/Progress").Find<Slider>()->SetValue(1 - videoSeconds_ / kVideoSeconds);
    if (videoSeconds_ > 0) return;
    Part("Video").SetActive(false);
    InputFeed::SetSwallowed(false);
    // Sent once the countdown is over; a second openVideo before then restarts it and still earns
    // one reward.
    SendToGame(kReceiver, "RewardSuccess");
}

Object& StoreKit::Part(std::string_view path) {
    if (!overlay_) {
        overlay_ = Assets::Template("platform/store_kit")->Copy();
        overlay_->KeepAcrossScenes();
    }
    return *overlay_->FindChild(path);
}

}  // namespace App
