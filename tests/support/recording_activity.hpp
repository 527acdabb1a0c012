#pragma once

#include "engine/engine.hpp"
#include "engine/os/activity.hpp"

/// A store kit that notes every call, as "changeState 4", and gives the answers that a test lists.
class RecordingActivity final : public engine::Activity {
public:
    using Calls = std::vector<std::string>;

    /// Lasts until the run ends.
    static RecordingActivity& AttachNew() {
        auto activity = std::make_unique<RecordingActivity>();
        RecordingActivity& attached = *activity;
        Attach(std::move(activity));
        return attached;
    }

    /// The calls since the last time.
    Calls TakeCalls() { return std::exchange(calls_, {}); }

    std::map<std::string, Answer> answers;

private:
    Answer Handle(std::string_view method, const Argument& argument) override {
        std::string& call = calls_.emplace_back(method);
        if (const int* number = std::get_if<int>(&argument)) call += " " + std::to_string(*number);
        if (const std::string* text = std::get_if<std::string>(&argument)) call += " " + *text;
        return answers[std::string(method)];
    }

    Calls calls_;
};
