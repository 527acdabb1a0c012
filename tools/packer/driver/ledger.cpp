/*
 * Keeps the record that tells a later run which sources are still up to date, as a JSON file next
 * to the pack folder. Load and Save go through the two conversion helpers, whose key names must
 * agree. Sum condenses all entries into one hash, from which the state kept in `validated` is
 * worked out.
 */
#include "tools/packer/driver/ledger.hpp"

using namespace engine;

namespace packer {
namespace {

// The ending goes after the folder's whole name: "out/game" gets "out/game.ledger" beside it,
// outside the pack.
Path LedgerPath(const Path& pack) { return pack.string() + ".ledger"; }

Ledger::Entry EntryFromJson(const Json& json) {
    Ledger::Entry entry{static_cast<Hash>(json.At("hash").AsInteger()), InputsFromJson(json.At("inputs"))};
    for (const auto& [path, size] : json.At("files").AsObject()) entry.files[path] = size.AsInteger();
    return entry;
}

Json ToJson(const Ledger::Entry& entry) {
    Json::Members files;
    for (const auto& [path, size] : entry.files) files.emplace_back(path, static_cast<std::int64_t>(size));
    return Json::Members{
        {"hash", static_cast<std::int64_t>(entry.hash)}, {"inputs", ToJson(entry.inputs)}, {"files", std::move(files)}};
}

}  // namespace

bool Ledger::Exists(const Path& pack) { return std::filesystem::exists(LedgerPath(pack)); }

Ledger Ledger::Load(const Path& pack) {
    try {
        const Json json = Json::Parse(ReadFile(LedgerPath(pack)).value_or("{}"));
        Ledger ledger{.validated = static_cast<Hash>(json.At("validated").AsInteger())};
        for (const auto& [source, entry] : json.At("entries").AsObject()) ledger.entries[source] = EntryFromJson(entry);
        return ledger;
    } catch (const std::exception&) {
        // One unreadable entry discards them all, which costs time only: each source then counts
        // as not yet made.
        return {};
    }
}

void Ledger::Save(const Path& pack) const {
    Json::Members listed;
    for (const auto& [source, entry] : entries) listed.emplace_back(source, ToJson(entry));
    const Json json =
        Json::Members{{"validated", static_cast<std::int64_t>(validated)}, {"entries", std::move(listed)}};
    WriteFile(LedgerPath(pack), json.Dump());
}

Hash Ledger::Sum() const {
    Hash sum = 0;
    // The map is sorted by source, so equal entries give an equal sum whatever order they were
    // made in.
    for (const auto& [source, entry] : entries) sum = Mix(Mix(sum, source), entry.hash);
    return sum;
}

}  // namespace packer
