#pragma once

#include <string>

namespace Playtest::Lua {

/// Runs a script on the current `Driver`. Throws when it fails, with the script's line and a traceback.
void RunScript(const std::string& file);

}  // namespace Playtest::Lua
