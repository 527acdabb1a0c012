/*
 * Finds the bytes of a source file, a packed file or a palette colour and folds them into hashes.
 * Mixed goes through HashOfInput, which remembers its results; AddPacked drops that of a packed
 * file, so that the next request reads it again.
 */
#include "tools/packer/driver/inputs.hpp"

using namespace engine;

namespace packer {
namespace {

constexpr const char* kPaletteFile = "palette.json";

// The order of the folders is their priority: a file in an earlier one hides its namesakes in
// later ones.
std::optional<std::string> ReadFromFirst(std::span<const Path> folders, const std::string& path) {
    for (const Path& folder : folders) {
        if (auto bytes = ReadFile(folder / path)) return bytes;
    }
    return std::nullopt;
}

}  // namespace

// The kind is stored as its number, so lists already written depend on the numbering of InputKind.
Json ToJson(const InputSet& inputs) {
    Json::Array list;
    for (const Input& input : inputs) list.emplace_back(Json::Array{static_cast<int>(input.kind), input.name});
    return list;
}

InputSet InputsFromJson(const Json& json) {
    InputSet inputs;
    for (const Json& entry : json.AsArray()) {
        inputs.insert({static_cast<InputKind>(entry.AsArray().at(0).AsInteger()), entry.AsArray().at(1).AsString()});
    }
    return inputs;
}

Inputs::Inputs(std::vector<Path> sources, std::vector<Path> packs)
    : sources_(std::move(sources)), packs_(std::move(packs)) {
    try {
        palette_ = Json::Parse(ReadFromFirst(sources_, kPaletteFile).value_or("{}"));
    } catch (const Error& error) {
        throw Error("{}: {}", kPaletteFile, error.what());
    }
}

std::optional<std::string> Inputs::Read(const Input& input) const {
    switch (input.kind) {
        case InputKind::Source: return ReadFromFirst(sources_, input.name);
        case InputKind::Packed:
            // The first folder counts only for paths reported through AddPacked. For others the
            // search starts at the second, even if the first holds such a file.
            return ReadFromFirst(std::span(packs_).subspan(packed_.contains(input.name) ? 0 : 1), input.name);
        case InputKind::Color:
            if (const Json* entry = palette_.Find(input.name)) return entry->AsString();
    }
    return std::nullopt;
}

Hash Inputs::Mixed(Hash hash, const InputSet& inputs) {
    // The name goes in beside the contents, so renaming an input changes the result even when its
    // bytes stay the same.
    for (const Input& input : inputs) hash = Mix(Mix(hash, input.name), HashOfInput(input));
    return hash;
}

void Inputs::AddPacked(const std::string& path) {
    packed_.insert(path);
    hashes_.erase({InputKind::Packed, path});
}

Hash Inputs::HashOfInput(const Input& input) {
    const std::scoped_lock lock(mutex_);
    const auto [entry, isNew] = hashes_.try_emplace(input, 0);
    if (isNew) {
        // A missing input keeps the hash 0, which is remembered like any other.
        if (const auto bytes = Read(input)) entry->second = HashOf(*bytes);
    }
    return entry->second;
}

}  // namespace packer
