#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/run.hpp"

namespace App {

struct SessionOptions {
    /// Earlier ones hide the files of later ones. None means the default pack.
    std::vector<std::string> packs;
    /// The folder of the saved game. None means the user's own.
    std::string profile;
    /// The store channel that the game believes it came from.
    std::string channel = "overseas";
    /// None means the pack's own choice.
    std::string firstScene;
    std::uint64_t seed = 1;
    /// Opens the developer overlay, the demo scenes and the test panels.
    bool developer = false;
};

/// The game from launch to quitting: a run on its pack and profile, with the first scene loaded.
/// The shipped program and the playtests both start it this way.
class Session {
public:
    /// Throws when the pack, its first scene or the profile cannot be used.
    explicit Session(const SessionOptions& options);

    engine::Run& Run() { return run_; }

    /// The pack that the build leaves beside the program.
    static std::string DefaultPack();

private:
    /// Keeps the preference store on the profile's file.
    struct OpenProfile {
        explicit OpenProfile(const std::string& folder);
        ~OpenProfile();
        OpenProfile(const OpenProfile&) = delete;
        OpenProfile& operator=(const OpenProfile&) = delete;
    };

    OpenProfile profile_;
    engine::Run run_;
};

}  // namespace App
