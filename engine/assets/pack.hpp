#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/json.hpp"

/// The files of the run's content. Paths are relative to the pack and may not leave it.
namespace engine::Pack {

/// Earlier folders hide the files of later ones. Throws for a folder that does not exist.
void Open(const std::vector<std::string>& folders);
/// Adds a file from memory for the rest of the run, in front of the folders.
void Provide(const std::string& path, std::string bytes);

bool Has(const std::string& path);
/// Throws when the file is missing.
std::string Read(const std::string& path);
Json ReadJson(const std::string& path);
/// The paths of all files below a folder ("" for all) that end in `suffix`, sorted.
std::vector<std::string> List(const std::string& folder, std::string_view suffix);

/// "#rrggbb[aa]" or a name from "palette.json", either with an optional "/alpha". Throws for anything else.
Color ColorNamed(std::string_view text);

/// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace engine::Pack
