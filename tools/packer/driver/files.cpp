/*
 * Gives the packer its file access, with writes that replace a file in one step, and 64-bit hashes
 * that can be chained.
 */
#include "tools/packer/driver/files.hpp"

#include <unistd.h>

#include <atomic>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace packer {

std::optional<std::string> ReadFile(const Path& path) {
    std::error_code missing;
    if (!fs::is_regular_file(path, missing)) return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // The file was opened at its end, so the position is its size; the read then starts again from
    // 0.
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) throw Error("cannot read {}", path.string());
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    static std::atomic<int> drafts;
    fs::create_directories(path.parent_path());
    // The process id and the counter keep writers of the same path from sharing a draft. It lies
    // in the target's folder, so the rename stays within one file system.
    const Path draft = fmt::format("{}.{}-{}.draft", path.string(), getpid(), drafts++);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // Checked after closing, since the last buffered bytes may fail only then.
    if (!file) throw Error("cannot write {}", path.string());
    fs::rename(draft, path);
}

std::vector<std::string> ListFiles(const Path& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~')) {
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    std::ranges::sort(files);
    return files;
}

// The length goes in first: "ab", "c" mixes 2, ab, 1, c, while "a", "bc" mixes 1, a, 2, bc.
Hash Mix(Hash hash, std::string_view text) { return HashText(text, Mix(hash, text.size())); }

Hash Mix(Hash hash, Hash other) { return HashText(ToHex(other), hash); }

Hash HashOf(std::string_view bytes) { return HashText(bytes); }

std::string ToHex(Hash hash) { return fmt::format("{:016x}", hash); }

}  // namespace packer
