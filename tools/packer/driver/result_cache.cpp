/*
 * Stores and finds job results in two steps, since a job's inputs are only known once it has run.
 * The job's hash leads to the list of inputs, and that list, hashed as the inputs are now, leads
 * to the bundle of files. Each entry begins with a checksum of the rest, and reading one renews
 * its date, by which Trim decides what goes.
 */
#include "tools/packer/driver/result_cache.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace packer {
namespace {

constexpr std::string_view kInputsEnding = ".inputs";
constexpr std::string_view kFilesEnding = ".files";

/// The files' sizes by path as JSON, a zero, then their bytes.
std::string Bundle(const std::map<std::string, std::string>& files) {
    // No offsets are stored, so Unbundle must walk the files in the order in which they are joined
    // here.
    Json::Members sizes;
    std::string contents;
    for (const auto& [path, bytes] : files) {
        sizes.emplace_back(path, static_cast<std::int64_t>(bytes.size()));
        contents += bytes;
    }
    return Json(sizes).Dump() + '\0' + contents;
}

std::map<std::string, std::string> Unbundle(const std::string& bundle) {
    std::size_t offset = bundle.find('\0');
    // The zero's position is the header's length, and one past it the contents begin. With the
    // header {"a":2,"b":3} the zero is at 13, "a" starts at 14 and "b" at 16.
    const Json sizes = Json::Parse(std::string_view(bundle).substr(0, offset++));
    std::map<std::string, std::string> files;
    for (const auto& [path, size] : sizes.AsObject()) {
        files[path] = bundle.substr(offset, size.AsInteger());
        offset += size.AsInteger();
    }
    return files;
}

}  // namespace

std::optional<JobResult> ResultCache::Find(Hash job, Inputs& inputs) const {
    const auto listed = ReadEntry(job, kInputsEnding);
    if (!listed) return std::nullopt;
    InputSet read = InputsFromJson(Json::Parse(*listed));
    // An input that was edited and then put back leads to its old files again, if the list still
    // names the same inputs.
    const auto bundle = ReadEntry(inputs.Mixed(job, read), kFilesEnding);
    if (!bundle) return std::nullopt;
    return JobResult{std::move(read), Unbundle(*bundle)};
}

void ResultCache::Store(Hash job, const JobResult& result, Inputs& inputs) const {
    // The files go first, so that another packer that sees the new list can already find them.
    WriteEntry(inputs.Mixed(job, result.inputs), kFilesEnding, Bundle(result.files));
    WriteEntry(job, kInputsEnding, ToJson(result.inputs).Dump());
}

void ResultCache::Trim() const {
    std::vector<std::tuple<fs::file_time_type, std::uintmax_t, Path>> entries;
    // Another packer may remove an entry at any moment.
    std::error_code gone;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, gone)) {
        const std::uintmax_t size = entry.file_size(gone);
        if (!gone) entries.emplace_back(entry.last_write_time(gone), size, entry.path());
    }
    // Newest first. With a limit of 100 and sizes 60, 30, 20 and 5, the totals are 60, 90, 110 and
    // 115, so the last two go.
    std::ranges::sort(entries, std::greater());
    std::uintmax_t total = 0;
    for (const auto& [used, size, path] : entries) {
        total += size;
        if (total > maxBytes_) fs::remove(path, gone);
    }
}

std::optional<std::string> ResultCache::ReadEntry(Hash key, std::string_view ending) const {
    if (folder_.empty()) return std::nullopt;
    const Path path = folder_ / ToHex(key).append(ending);
    const auto entry = ReadFile(path);
    const std::size_t sumLength = ToHex(0).size();
    if (!entry || entry->size() < sumLength) return std::nullopt;
    std::string bytes = entry->substr(sumLength);
    // An entry that was cut short or altered fails this check and counts as a miss.
    if (!entry->starts_with(ToHex(HashOf(bytes)))) return std::nullopt;
    std::error_code gone;
    fs::last_write_time(path, fs::file_time_type::clock::now(), gone);
    return bytes;
}

void ResultCache::WriteEntry(Hash key, std::string_view ending, const std::string& bytes) const {
    if (folder_.empty()) return;
    try {
        // Errors of the file system are runtime errors too, so a full disk only costs the entry.
        WriteFile(folder_ / ToHex(key).append(ending), ToHex(HashOf(bytes)) + bytes);
    } catch (const std::runtime_error& error) {
        Log::Info("not cached: {}", error.what());
    }
}

}  // namespace packer
