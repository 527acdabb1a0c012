#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

using Path = std::filesystem::path;
using Hash = std::uint64_t;

/// None when there is no such file.
std::optional<std::string> ReadFile(const Path& path);
/// Makes the folders on the way. Nobody ever sees the file half written.
void WriteFile(const Path& path, std::string_view bytes);
/// The files below a folder, relative to it and sorted, without hidden files and editors' backups.
std::vector<std::string> ListFiles(const Path& folder);

/// Continues a hash with a text, such that ("ab", "c") and ("a", "bc") differ.
Hash Mix(Hash hash, std::string_view text);
Hash Mix(Hash hash, Hash other);
Hash HashOf(std::string_view bytes);
std::string ToHex(Hash hash);

}  // namespace packer
