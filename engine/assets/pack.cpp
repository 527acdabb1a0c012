/*
 * Finds and reads content files from the folders of the open pack and from memory. Has and Read
 * look among the provided files first and then go through Locate, which checks the path, tells the
 * watcher and searches the folders in order. The pack and its cached palette belong to a run,
 * while the watcher is set and cleared by the life of a PackWatch.
 */
#include "engine/assets/pack.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/assets/pack_watch.hpp"
#include "engine/core/lists.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/text.hpp"
#include "engine/core/values.hpp"

namespace engine::Pack {
namespace {

namespace fs = std::filesystem;

struct OpenPack {
    std::vector<fs::path> folders;
    std::map<std::string, std::string> provided;
    std::optional<Json> palette;
};

PerRun<OpenPack> pack;
std::function<void(const std::string&)> watcher;

std::optional<fs::path> Locate(const std::string& path) {
    // Whole parts are compared, so "a/../b" is refused and "a..b" is an ordinary name.
    if (path.starts_with('/') || Contains(Split(path, '/'), "..")) throw Error("\"{}\" lies outside the pack", path);
    // Told before the search, so that the watcher also learns of files that do not exist.
    if (watcher) watcher(path);
    for (const fs::path& folder : pack->folders) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

}  // namespace

void Open(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        // All folders are checked before any is stored, so a failed call leaves the open pack as
        // it was.
        if (!fs::is_directory(folder)) throw Error("there is no pack at {}", folder);
    }
    pack->folders.assign(folders.begin(), folders.end());
}

void Provide(const std::string& path, std::string bytes) { pack->provided[path] = std::move(bytes); }

bool Has(const std::string& path) { return pack->provided.contains(path) || Locate(path); }

std::string Read(const std::string& path) {
    if (const auto found = pack->provided.find(path); found != pack->provided.end()) return found->second;
    const std::optional<fs::path> file = Locate(path);
    if (!file) throw Error("the pack has no {}", path);
    std::string bytes(fs::file_size(*file), '\0');
    if (!std::ifstream(*file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw Error("cannot read {}", file->string());
    return bytes;
}

Json ReadJson(const std::string& path) {
    const std::string text = Read(path);
    return Within(path, [&] { return Json::Parse(text); });
}

std::vector<std::string> List(const std::string& folder, std::string_view suffix) {
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
    std::set<std::string> paths;
    for (const auto& [path, bytes] : pack->provided) paths.insert(path);
    for (const fs::path& root : pack->folders) {
        std::error_code missing;
        // A root without this folder yields an end iterator and adds nothing.
        for (const auto& entry : fs::recursive_directory_iterator(root / prefix, missing)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Provided files were added unfiltered. The slash in the prefix keeps "cars" from matching
    // "carsick.json".
    std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(prefix) || !path.ends_with(suffix); });
    return {paths.begin(), paths.end()};
}

Color ColorNamed(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '/');
    std::optional<Color> color = Color::FromHex(parts[0]);
    if (!color) {
        // Looked up on the first name that is not a hex colour and kept for the run, even when
        // there is no such file.
        if (!pack->palette) pack->palette = Has("palette.json") ? ReadJson("palette.json") : Json();
        if (const Json* entry = pack->palette->Find(parts[0])) color = Color::FromHex(entry->AsString());
    }
    const std::optional<double> alpha = parts.size() == 2 ? ParseNumber(parts[1]) : std::nullopt;
    // "sky/0.5" is the palette's "sky" at alpha 0.5. A second slash, or an alpha that is no
    // number, leaves alpha empty and throws.
    if (!color || (parts.size() > 1 && !alpha)) throw Error("unknown colour \"{}\"", text);
    return alpha ? color->WithAlpha(static_cast<float>(*alpha)) : *color;
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

}  // namespace engine::Pack

namespace engine {

PackWatch::PackWatch(std::function<void(const std::string&)> listener) { Pack::watcher = std::move(listener); }

PackWatch::~PackWatch() { Pack::watcher = nullptr; }

}  // namespace engine
