#include "tools/packer/driver/validation.hpp"

using namespace engine;

namespace packer {
namespace {

constexpr std::string_view kJsonEnding = ".json";
constexpr std::string_view kScenesFolder = "scenes/";
constexpr std::array<std::string_view, 3> kSettingsFiles{"settings", "layers", "palette"};

/// Keeps the first error that is logged while it lives.
class ErrorCatcher {
public:
    ErrorCatcher() {
        outer_ = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error && first_.empty()) first_ = line;
        });
    }
    ~ErrorCatcher() { Log::SetSink(outer_); }

    void ThrowIfAny() const {
        if (!first_.empty()) throw Error(first_);
    }

private:
    Log::Sink outer_;
    std::string first_;
};

/// A second ending, as in "dialogs.text.json", marks data in a format of its own.
bool IsPlainData(const std::string& name) { return Contains(kSettingsFiles, name) || Path(name).has_extension(); }

/// A fragment refers to things outside itself, so it is checked as part of whatever extends it.
bool IsFragment(const std::string& name, const Json& json) {
    const bool inSceneFolder = name.starts_with(kScenesFolder) && name.find('/', kScenesFolder.size()) != name.npos;
    return inSceneFolder || json.Find("params") || json.Find("fragment");
}

std::string AssetName(const std::string& file) { return file.substr(0, file.size() - kJsonEnding.size()); }

/// The engine begins most of its messages with the name of the file or of its asset.
std::string_view WithoutOwnName(std::string_view message, const std::string& file) {
    for (const std::string& prefix : {AssetName(file) + ": ", file + ": "}) {
        if (message.starts_with(prefix)) message.remove_prefix(prefix.size());
    }
    return message;
}

void ValidateFile(const std::string& file) {
    const std::string name = AssetName(file);
    const Json json = Pack::ReadJson(file);
    if (IsPlainData(name)) return;
    if (json.Find("$type")) {
        Assets::Load<Asset>(name);
    } else if (IsFragment(name, json)) {
        return;
    } else if (name.starts_with(kScenesFolder)) {
        Scenes::Verify(name.substr(kScenesFolder.size()));
    } else {
        Assets::Template(name);
    }
}

}  // namespace

void ValidatePack(const std::vector<std::string>& packs) {
    const ErrorCatcher errors;
    const Run run({packs});
    for (const std::string& file : ListFiles(packs.front())) {
        if (!file.ends_with(kJsonEnding)) continue;
        try {
            ValidateFile(file);
            errors.ThrowIfAny();
        } catch (const std::exception& error) {
            throw Error("{}: {}", file, WithoutOwnName(error.what(), file));
        }
    }
}

}  // namespace packer
