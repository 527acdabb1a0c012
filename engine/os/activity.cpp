/*
 * Carries calls between the game and its host program. Questions from the game go straight to the
 * activity's Handle, and Expect checks the kind of the answer. Messages from the activity wait in
 * the bridge until ServeActivity hands them to objects by name in the input phase.
 */
#include "engine/os/activity.hpp"

#include "engine/engine.hpp"

namespace engine {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
};

struct Bridge {
    std::unique_ptr<Activity> activity;
    std::vector<Message> messages;
};

PerRun<Bridge> bridge;

template <class T>
T Expect(const Activity::Answer& answer, std::string_view method, const char* kind) {
    // Nothing is converted: an integer 1 does not pass as a bool.
    if (const T* value = std::get_if<T>(&answer)) return *value;
    throw Error("the activity's {} does not answer with {}", method, kind);
}

void Deliver(const Message& message) {
    const Ref<Object> receiver = Scenes::FindObject(message.objectName);
    if (!receiver || !receiver->Send(message.method, message.argument)) {
        Log::Warning("nothing on \"{}\" receives the activity's message {}", message.objectName, message.method);
    }
}

}  // namespace

void ServeActivity() {
    // Runs before the queue is emptied, so messages sent from OnFrame are delivered in this same
    // frame.
    if (Activity* activity = Activity::Current()) Guarded(nullptr, [&] { activity->OnFrame(); });
    // The queue is swapped out first, so a message sent during delivery waits for the next frame
    // and does not disturb this loop.
    for (const Message& message : std::exchange(bridge->messages, {})) Guarded(nullptr, [&] { Deliver(message); });
}

static const PhaseWork serveActivity(Phase::Input, "activity", &ServeActivity, 10);

Activity* Activity::Current() { return bridge->activity.get(); }
// The activity attached before is destroyed here.
void Activity::Attach(std::unique_ptr<Activity> activity) { bridge->activity = std::move(activity); }

bool Activity::AskBool(std::string_view method, const Argument& argument) {
    return Expect<bool>(Handle(method, argument), method, "a bool");
}

int Activity::AskInt(std::string_view method, const Argument& argument) {
    return Expect<int>(Handle(method, argument), method, "an integer");
}

std::string Activity::AskString(std::string_view method, const Argument& argument) {
    return Expect<std::string>(Handle(method, argument), method, "a string");
}

void Activity::SendToGame(std::string objectName, std::string method, std::string argument) {
    bridge->messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

}  // namespace engine
