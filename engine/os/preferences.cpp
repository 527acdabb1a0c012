/*
 * Keeps the values in one store in memory and passes changes to the file through a Writer. Reads
 * look only at the entries; Set and Delete also note the key in the unwritten changes, which are
 * submitted at the end of a frame that called Flush, at the end of a run, or on Close. Open locks
 * the folder before it touches the file, and Close unlocks it only once the writer is gone. While
 * there is no writer, values live in memory only.
 */
#include "engine/os/preferences.hpp"

#include <sys/file.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/os/preference_writer.hpp"
#include "engine/scene/run.hpp"

namespace engine::Preferences {
namespace {

namespace fs = std::filesystem;

/// After all other work of its phase, which may still write.
constexpr int kLastOrder = 10000;

/// The system drops the lock when the file is closed, and so also when the process dies.
using FolderLock = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

struct Store {
    Entries entries;
    Changes unwritten;
    bool flushed = false;
    FolderLock lock{nullptr, &std::fclose};
    std::unique_ptr<Writer> writer;
    std::optional<SetAsideFile> setAside;
};

Store store;

// The kind must match exactly, without conversion: an int 3 asked for as a float gives null. The
// pointer holds until the entry is removed or takes another kind.
template <class T>
const T* FindAs(std::string_view key) {
    const auto found = store.entries.find(key);
    return found == store.entries.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Entry entry) {
    const auto [place, added] = store.entries.try_emplace(std::string(key));
    // A new key starts out as the int 0, so setting 0 on a missing key already compares equal;
    // checking added makes sure that it is still written.
    if (!added && place->second == entry) return;
    place->second = entry;
    store.unwritten[place->first] = std::move(entry);
}

FolderLock LockFolder(const std::string& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) throw Error("cannot use the profile {}: {}", folder, failure.message());

    // The "e" closes the file in programs that this process starts; an inherited handle would keep
    // the lock after the game has gone.
    FolderLock lock(std::fopen((folder + "/lock").c_str(), "ae"), &std::fclose);
    if (lock && flock(fileno(lock.get()), LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EWOULDBLOCK) throw Error("another copy of the game is running on the profile {}", folder);
    throw Error("cannot use the profile {}: {}", folder, std::strerror(errno));
}

/// Moves a file, with its journal, to a name that is still free, and returns that name.
std::string SetAside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.unreadable-{}", path, number);
        if (fs::exists(aside)) continue;
        fs::rename(path, aside);
        // SQLite finds a journal by the name of its file, so one left behind could be taken for
        // the journal of the new file.
        if (fs::exists(path + "-journal")) fs::rename(path + "-journal", aside + "-journal");
        return aside;
    }
}

void Load(const std::string& path) {
    File file(path);
    // Read here, before the file moves to the writer and its thread. If this throws, the entries
    // stay as they were and the file is closed on the way out.
    store.entries = file.Read();
    store.writer = std::make_unique<Writer>(std::move(file));
}

/// Only a damaged file is set aside. What could still be read of it goes into the new one at once.
void LoadOrStartFresh(const std::string& path) {
    const bool existed = fs::exists(path);
    try {
        Load(path);
    } catch (const File::Busy& error) {
        throw Error("cannot open {}: {}", path, error.what());
    } catch (const File::Damaged& damage) {
        const std::string aside = SetAside(path);
        Log::Warning(
            "the saved game cannot be read ({}); it is kept as {}, and the game starts fresh with the {} "
            "values that could still be read",
            damage.what(), aside, damage.salvaged.size());
        Load(path);
        // The new file starts empty, so Set finds each salvaged key missing and notes it as
        // unwritten.
        for (const auto& [key, entry] : damage.salvaged) Set(key, entry);
        store.writer->Submit(std::exchange(store.unwritten, {}));
        store.setAside = SetAsideFile{.path = aside, .kept = static_cast<int>(damage.salvaged.size())};
    } catch (const Error& error) {
        // What this start made is no save, and is no reason to set anything aside at the next.
        std::error_code ignored;
        if (!existed) fs::remove(path, ignored);
        throw Error("cannot use the saved game {}: {}", path, error.what());
    }
}

void Submit() {
    store.flushed = false;
    // Emptied even without a writer, so that values set before Open do not reach the file it
    // opens.
    Changes changes = std::exchange(store.unwritten, {});
    if (store.writer && !changes.empty()) store.writer->Submit(std::move(changes));
}

void ReportFailure() {
    if (!store.writer) return;
    if (const auto failure = store.writer->TakeFailure()) Log::Error("cannot write the saved game: {}", *failure);
}

void CommitFrame() {
    if (store.flushed) Submit();
    // Asked for in every frame, since a write fails on the writer's thread at some later time.
    ReportFailure();
}

void CommitEverything() {
    Submit();
    if (store.writer) store.writer->Finish();
    ReportFailure();
}

const PhaseWork commitFrame(Phase::FrameEnd, "preferences", &CommitFrame, kLastOrder);
const PhaseWork commitRun(Phase::RunEnd, "preferences", &CommitEverything, kLastOrder);

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

bool Has(std::string_view key) { return store.entries.contains(key); }

void Delete(std::string_view key) {
    const auto found = store.entries.find(key);
    if (found == store.entries.end()) return;
    // Noted before the erase, which destroys found->first. The empty value replaces one that is
    // not yet written, so an earlier Set of the same key is not submitted.
    store.unwritten[found->first] = std::nullopt;
    store.entries.erase(found);
}

void DeleteAll() {
    // Keys returns copies, so Delete can erase from the map during the loop.
    for (const std::string& key : Keys()) Delete(key);
}

void Flush() { store.flushed = true; }

std::optional<Entry> Find(std::string_view key) {
    const auto found = store.entries.find(key);
    return found == store.entries.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : store.entries) keys.push_back(key);
    return keys;
}

std::optional<SetAsideFile> TakeSetAside() { return std::exchange(store.setAside, std::nullopt); }

void Open(const std::string& folder) {
    // Has to come first: flock treats a second open of the same lock file as a rival even within
    // one process, so reopening the same folder would fail.
    Close();
    FolderLock lock = LockFolder(folder);
    LoadOrStartFresh(folder + "/preferences.sqlite");
    // Local until here, so a load that throws unlocks the folder again.
    store.lock = std::move(lock);
}

void Close() {
    CommitEverything();
    // Joins the thread and closes the file while the folder is still locked, so that no other copy
    // of the game gets in between.
    store.writer.reset();
    store.lock.reset();
    store.entries.clear();
}

}  // namespace engine::Preferences
