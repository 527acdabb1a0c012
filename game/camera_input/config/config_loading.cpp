/*
 * Fills a configuration from the defaults in code and lays a stored JSON text over them.
 * LoadDefault sets Params and Transitions first, because Deserialize merges into what they hold.
 * The merge works on a Draft, a copy that replaces the live values once the whole text has been
 * read and checked, so a faulty text changes nothing. ReadText prefers a file and falls back to a
 * packaged asset of the same class name.
 */
#include "engine/os/device.hpp"
#include "game/camera_input/config/config.hpp"
#include "game/camera_input/utilities/io.hpp"
#include "game/foundation/profile/quilo_serializier.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kDefaultTransitionSeconds = 0.25f;

/// The sets and transition times while a text is laid over them. Every step throws for a fault in the text.
struct Draft {
    void Merge(const Json& text) {
        if (!text.IsObject()) return;
        for (const auto& [name, members] : text.AsObject()) {
            if (!members.IsObject()) continue;
            for (const auto& [key, value] : members.AsObject()) {
                try {
                    MergeEntry(name, key, value);
                } catch (const std::exception& fault) {
                    // Adds the place to the message: a "FOV" of ["Range", 60] in the set "Default"
                    // gives "Default/FOV: it has too few values".
                    throw Error("{}/{}: {}", name, key, fault.what());
                }
            }
        }
    }

    void MergeEntry(const std::string& name, const std::string& key, const Json& value) {
        // This name is reserved for the times, so no set in a text can bear it.
        if (name == "Transitions") {
            transitions[key] = value.AsFloat();
            return;
        }
        const Param param = Param::Deserialize(value);
        const Param* earlier = sets[name].Find(key);
        if (earlier && earlier->Type() != param.Type()) throw Error("it must be a {}", EnumName(earlier->Type()));
        sets[name][key] = param;
    }

    /// The blend needs each key of the first set in every set, and a time for every set.
    void CheckComplete() const {
        // Runs after the whole merge, so the order of entries in the text does not matter. Keys
        // beyond those of the default set pass.
        for (const auto& [name, set] : sets) {
            if (!transitions.contains(name)) throw Error("the set {} has no transition time", name);
            for (const auto& [key, first] : sets.at(Config::kDefaultSet)) {
                const Param* param = set.Find(key);
                if (!param || param->Type() != first.Type()) {
                    throw Error("the set {} lacks the {} \"{}\"", name, EnumName(first.Type()), key);
                }
            }
        }
    }

    Config::Sets sets;
    OrderedMap<std::string, float> transitions;
};

}  // namespace

void Config::LoadDefault() {
    Params = DefaultSets();
    Transitions.clear();
    for (const auto& [name, set] : Params) Transitions[name] = kDefaultTransitionSeconds;
    Deserialize(DefaultConfigPath());

    currentMode = kDefaultSet;
    // Read after Deserialize, so the active values include the text. The lookup throws if
    // DefaultSets gave no set of this name.
    currParams = oldParams = Params.at(kDefaultSet);
}

void Config::Deserialize(const std::string& path) {
    const std::string text = ReadText(path);
    if (text.empty()) return;

    Draft draft{Params, Transitions};
    try {
        draft.Merge(GlobalComponent::QuiloSerializier::JSONDeserialize(text));
        draft.CheckComplete();
    } catch (const std::exception& fault) {
        Log::Error("the text of {} is invalid: {}", Class().Name(), fault.what());
        return;
    }
    Params = std::move(draft.sets);
    Transitions = std::move(draft.transitions);
}

std::string Config::ReadText(const std::string& path) {
    if (const auto text = Utils::IO::ReadTextFile(path); text && !text->empty()) return *text;
    if (!ResourceAsset) RefreshResourceAsset();
    return ResourceAsset ? ResourceAsset->Text : std::string();
}

void Config::RefreshResourceAsset() {
    // The class name forms both this path and the file name, so renaming a configuration class
    // cuts it off from its stored text.
    ResourceAsset = Assets::TryLoad<TextAsset>(fmt::format("Config/{}", Class().Name()));
}

std::string Config::DefaultConfigPath() const { return fmt::format("{}{}.json", ResourceDir(), Class().Name()); }

std::string Config::ResourceDir() { return Device::DataFolder() + "/Prefabs/Managers/GameCamera/Resources/Config/"; }

}  // namespace Game::Character
