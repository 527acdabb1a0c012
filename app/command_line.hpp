#pragma once

#include <functional>
#include <string>

#include "app/session.hpp"
#include "engine/os/screen.hpp"

namespace CLI {
class App;
}

namespace App {

/// Adds the options that the game and the playtests share: --pack, --profile, --channel, --dev and --size.
void AddSessionOptions(CLI::App& command, SessionOptions& session, engine::ScreenSize& size);

/// Parses the arguments and does the program's work. Any failure becomes one line on the error stream; a failure of
/// the work is then also handed to `report`, when given. Returns the exit status.
int RunCommand(CLI::App& command, int argc, char** argv, const std::function<void()>& work,
               const std::function<void(const std::string&)>& report = {});

/// "Boltwalker 1.2.3".
std::string NameAndVersion();

}  // namespace App
