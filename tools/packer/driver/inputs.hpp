#pragma once

#include <map>
#include <mutex>
#include <set>

#include "engine/core/color.hpp"
#include "engine/core/json.hpp"
#include "tools/packer/driver/files.hpp"

namespace packer {

enum class InputKind { Source, Packed, Color };

/// Something that a job read, or looked for in vain.
struct Input {
    auto operator<=>(const Input&) const = default;

    InputKind kind;
    std::string name;
};

using InputSet = std::set<Input>;

engine::Json ToJson(const InputSet& inputs);
InputSet InputsFromJson(const engine::Json& json);

/// All that jobs can read. Jobs on several threads may use it at once.
class Inputs {
public:
    /// Earlier folders hide the files of later ones. The first of `packs` is the one being made.
    Inputs(std::vector<Path> sources, std::vector<Path> packs);

    /// None for a missing file. A colour reads as its entry in the palette, so that a new colour redoes nothing.
    std::optional<std::string> Read(const Input& input) const;
    /// Continues a hash with what these inputs now hold.
    Hash Mixed(Hash hash, const InputSet& inputs);
    /// Between rounds: lets the next ones read this file of the pack being made.
    void AddPacked(const std::string& path);

private:
    Hash HashOfInput(const Input& input);

    std::vector<Path> sources_;
    std::vector<Path> packs_;
    engine::Json palette_;
    std::set<std::string> packed_;
    std::mutex mutex_;
    std::map<Input, Hash> hashes_;
};

}  // namespace packer
