#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The preference store: strings, integers and floats by key. It outlives runs, and is only in memory until a file is
/// opened. Main thread only.
namespace engine::Preferences {

using Entry = std::variant<int, float, std::string>;

/// A key that is missing, or that holds another kind of value, gives `fallback`.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();
/// Has every change up to the end of this frame written in one transaction, in the background. The end of a run
/// writes everything, flushed or not.
void Flush();

std::optional<Entry> Find(std::string_view key);
/// Sorted.
std::vector<std::string> Keys();

/// A damaged file of the profile, kept under another name, and how many values it could still give to the new one.
struct SetAsideFile {
    std::string path;
    int kept = 0;
};

/// Replaces the store by that of a profile folder, which is made if need be. A damaged file is set aside, with a
/// warning, and what can still be read of it is kept. Throws when the folder or its file cannot be used for any other
/// reason, such as a full disk, or another process has it open.
void Open(const std::string& folder);
/// The file that the last `Open` set aside, once.
std::optional<SetAsideFile> TakeSetAside();
/// Writes everything, lets go of the file and leaves an empty store in memory.
void Close();

}  // namespace engine::Preferences
