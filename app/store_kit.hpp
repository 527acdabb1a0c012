#pragma once

#include "engine/engine.hpp"
#include "engine/os/activity.hpp"

namespace App {

/// Stands in for a store channel's kit on the desktop. Tips are a toast, videos a card and its privacy page the game's
/// own policy; nothing is ever paid for.
class StoreKit final : public engine::Activity {
public:
    explicit StoreKit(std::string channel) : channel_(std::move(channel)) {}

private:
    Answer Handle(std::string_view method, const Argument& argument) override;
    void OnFrame() override;

    void ShowToast(const std::string& text);
    void BeginVideo();
    void PlayVideo();
    /// A part of the kit's own canvas, which is made on first use and lies over every scene.
    engine::Object& Part(std::string_view path);

    std::string channel_;
    engine::Ref<engine::Object> overlay_;
    /// Real seconds left; not above 0 while the thing is hidden.
    float toastSeconds_ = 0;
    float videoSeconds_ = 0;
};

}  // namespace App
