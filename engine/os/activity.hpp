#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The host program on the other side of the bridge, whose methods the game calls by name.
/// The game is "on the device" while one is attached.
class Activity {
public:
    using Argument = std::variant<std::monostate, int, std::string>;
    using Answer = std::variant<std::monostate, bool, int, std::string>;

    virtual ~Activity() = default;

    /// The attached activity, or none.
    static Activity* Current();
    /// For the rest of the run. None detaches.
    static void Attach(std::unique_ptr<Activity> activity);

    void Call(std::string_view method, const Argument& argument = {}) { Handle(method, argument); }
    /// These throw when the answer is of another kind.
    bool AskBool(std::string_view method, const Argument& argument = {});
    int AskInt(std::string_view method, const Argument& argument = {});
    std::string AskString(std::string_view method, const Argument& argument = {});

    /// The version number of the platform; 0 when unknown.
    virtual int PlatformVersion() const { return 0; }
    virtual void MoveToBack() {}

    /// At the start of the next frame, calls a described method on the components of the active object of that name.
    /// A message that reaches nobody is logged as a warning.
    static void SendToGame(std::string objectName, std::string method, std::string argument = {});

private:
    virtual Answer Handle(std::string_view method, const Argument& argument) = 0;
    /// At the start of each frame, before the messages are delivered.
    virtual void OnFrame() {}

    friend void ServeActivity();
};

}  // namespace engine
