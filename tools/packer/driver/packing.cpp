/*
 * Brings a pack folder up to date with its sources and redoes as little as it can. Each source
 * goes to one stage, and stages run in rounds, so that a later round can read what earlier ones
 * packed. For each source the ledger is asked first, then the result cache, and only then does the
 * stage run. Worker threads read the ledger but leave changes to the calling thread, which makes
 * them between rounds. Stale files go once all rounds are through, and validation comes last.
 */
#include "tools/packer/driver/packing.hpp"

#include <atomic>
#include <thread>

#include "engine/assets/pack_watch.hpp"
#include "engine/os/window.hpp"
#include "tools/packer/driver/ledger.hpp"
#include "tools/packer/driver/result_cache.hpp"
#include "tools/packer/driver/validation.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace packer {
namespace {

const Stage kCopyStage{.build = [](Job& job) { job.Write(job.Name(), job.Source()); }};

/// One source on its way into the pack.
struct Task {
    std::string source;
    const Stage* stage = nullptr;
    Ledger::Entry entry;
    std::string fault;
};

std::vector<Path> WithoutEmpty(std::vector<Path> folders) {
    std::erase(folders, Path());
    return folders;
}

// On Linux this link leads to the running executable, so rebuilding the program moves the date.
fs::file_time_type ProgramDate() { return fs::last_write_time("/proc/self/exe"); }

Hash MixProgramDate(Hash hash) { return Mix(hash, ProgramDate().time_since_epoch().count()); }

/// A file that is newer than the program is not the code that runs, whose results must not be cached as that file's.
Hash MixCodeFile(Hash hash, const Path& file) {
    hash = Mix(hash, ReadFile(file).value_or(""));
    // Once the program is rebuilt, its date is the later one and the file's bytes alone count
    // again.
    return fs::last_write_time(file) > ProgramDate() ? MixProgramDate(hash) : hash;
}

// The shared counter hands out each index once: with 3 tasks and 2 threads, 0 to 2 are worked on,
// while 3 and 4 end the threads. The jthreads join when the vector goes, before `next` does, so
// all work is done on return. An exception that leaves `work` would end the program, which is why
// Attempt catches them.
void OnAllCores(const std::vector<Task*>& tasks, const std::function<void(Task&)>& work) {
    std::atomic<std::size_t> next = 0;
    // The core count may be reported as 0, and then one thread must still do the work.
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < tasks.size(); index = next++) work(*tasks[index]);
        });
    }
}

/// One pass over the sources of a pack.
class Packing {
public:
    explicit Packing(const PackOptions& options)
        : options_(options),
          packs_(WithoutEmpty({options.pack, options.basePack})),
          inputs_(WithoutEmpty({options.content, options.baseContent}), packs_),
          cache_(options.cache, options.maxCacheBytes),
          ledger_(Ledger::Load(options.pack)) {}

    // The order matters: only after the last round does `makers_` know every file that belongs,
    // and only then may the others be removed. Validation follows so that it sees no leftovers. A
    // round that throws skips all of this.
    PackReport Make() {
        fs::create_directories(options_.pack);
        std::map<int, std::vector<Task>> rounds = PlanRounds();
        for (auto& [round, tasks] : rounds) RunRound(tasks);
        RemoveStaleFiles();
        if (built_ > 0) cache_.Trim();
        Validate();
        return {built_, fromCache_};
    }

private:
    std::map<int, std::vector<Task>> PlanRounds() {
        // A wrong content folder stops here, before any ledger entry or pack file is dropped.
        if (!fs::is_directory(options_.content)) throw Error("there is no folder {}", options_.content.string());
        const std::vector<std::string> sources = ListFiles(options_.content);
        // The search needs the list to be sorted. Dropping a vanished source changes the ledger's
        // sum, so Validate runs again and saves the ledger even when no round did.
        std::erase_if(ledger_.entries,
                      [&](const auto& entry) { return !std::ranges::binary_search(sources, entry.first); });
        std::map<int, std::vector<Task>> rounds;
        for (const std::string& source : sources) {
            const Stage& stage = StageFor(source);
            // Filled in before any thread starts, so that the threads only look things up. Stages
            // are told apart by address, so the options' list must stay as it is during the
            // packing.
            if (!codeHashes_.contains(&stage)) codeHashes_[&stage] = HashCode(stage);
            rounds[stage.round].push_back({source, &stage});
        }
        return rounds;
    }

    const Stage& StageFor(const std::string& source) const {
        const Stage* best = &kCopyStage;
        for (const Stage& stage : options_.stages) {
            // The longest suffix wins: "icons.font.json" goes to ".font.json" even if another
            // stage takes ".json". Between equal ones the first registered stays.
            if (source.ends_with(stage.suffix) && stage.suffix.size() > best->suffix.size()) best = &stage;
        }
        return *best;
    }

    Hash HashCode(const Stage& stage) const {
        Hash hash = HashOf(stage.suffix);
        for (const std::string& code : stage.code) {
            const Path path = options_.repository / code;
            if (!fs::exists(path)) throw Error("the stage for \"{}\" lists missing code: {}", stage.suffix, code);
            if (!fs::is_directory(path)) hash = MixCodeFile(hash, path);
            for (const std::string& file : ListFiles(path)) hash = MixCodeFile(hash, path / file);
        }
        return hash;
    }

    void RunRound(std::vector<Task>& tasks) {
        std::vector<Task*> sideBySide;
        for (Task& task : tasks) {
            if (!task.stage->needsRun) sideBySide.push_back(&task);
        }
        // Stages that need a run wait until the threads are done and then go one by one on the
        // calling thread.
        OnAllCores(sideBySide, [this](Task& task) { Attempt(task); });
        for (Task& task : tasks) {
            if (task.stage->needsRun) Attempt(task);
        }

        bool changed = false;
        for (const Task& task : tasks) {
            // A failed task still has a blank entry, which replaces the old one, so the source is
            // tried again next time.
            changed |= ledger_.entries[task.source].hash != task.entry.hash;
            ledger_.entries[task.source] = task.entry;
        }
        // Saved before Publish can throw, so that one faulty source does not cost the others their
        // finished work.
        if (changed) ledger_.Save(options_.pack);
        for (const Task& task : tasks) Publish(task);
    }

    void Attempt(Task& task) {
        try {
            task.entry = BringUpToDate(task);
        } catch (const std::exception& error) {
            task.fault = error.what();
        }
    }

    Ledger::Entry BringUpToDate(const Task& task) {
        std::string source = ReadFile(options_.content / task.source).value_or("");
        // The source's path is part of the hash, so equal bytes under two names are two jobs.
        const Hash job = Mix(Mix(codeHashes_.at(task.stage), task.source), source);
        const auto known = ledger_.entries.find(task.source);
        if (known != ledger_.entries.end() && IsCurrent(known->second, job)) return known->second;

        // Reading a plain copy back from the cache would save nothing over reading the source.
        const bool worthCaching = task.stage != &kCopyStage;
        std::optional<JobResult> result = worthCaching ? cache_.Find(job, inputs_) : std::nullopt;
        ++(result ? fromCache_ : built_);
        if (!result) {
            result = Build(task, std::move(source));
            if (worthCaching) cache_.Store(job, *result, inputs_);
        }

        // Computed after the build, when the inputs are known. IsCurrent repeats the same sum next
        // time and compares.
        Ledger::Entry entry{inputs_.Mixed(job, result->inputs), result->inputs};
        for (const auto& [path, bytes] : result->files) {
            WriteFile(options_.pack / path, bytes);
            entry.files[path] = bytes.size();
        }
        return entry;
    }

    bool IsCurrent(const Ledger::Entry& entry, Hash job) {
        return entry.hash == inputs_.Mixed(job, entry.inputs) &&
               std::ranges::all_of(entry.files, [&](const auto& file) {
                   // A missing file gives the largest possible number as its size, which matches
                   // no entry. Only sizes are compared, so an edit that keeps the length goes
                   // unnoticed.
                   std::error_code missing;
                   return fs::file_size(options_.pack / file.first, missing) == file.second;
               });
    }

    JobResult Build(const Task& task, std::string source) const {
        // The job's name is the path without the suffix: "ui/button.sprite.json" becomes
        // "ui/button".
        SourceJob job(task.source.substr(0, task.source.size() - task.stage->suffix.size()), std::move(source),
                      inputs_);
        std::optional<Window> window;
        if (task.stage->draws) window.emplace(WindowOptions{.offscreen = true});
        std::optional<PackWatch> watch;
        std::optional<Run> run;
        if (task.stage->needsRun) {
            // In place before the run begins, so that packed files read during its start count as
            // inputs too.
            watch.emplace([&](const std::string& path) { job.Note({InputKind::Packed, path}); });
            run.emplace(RunOptions{PackFolders()});
        }
        task.stage->build(job);
        return job.TakeResult();
    }

    /// Lets later rounds read what the task made, or throws its fault.
    void Publish(const Task& task) {
        // Tasks are published in the order of the sources, so the same fault is reported whichever
        // thread finished first.
        if (!task.fault.empty()) throw Error("{}: {}", task.source, task.fault);
        for (const auto& [path, size] : task.entry.files) {
            const auto [maker, isFirst] = makers_.emplace(path, task.source);
            if (!isFirst) ThrowClash(path, maker->second, task.source);
            inputs_.AddPacked(path);
        }
    }

    /// Either may have overwritten the other's file, so both are forgotten.
    [[noreturn]] void ThrowClash(const std::string& path, const std::string& first, const std::string& second) {
        ledger_.entries.erase(first);
        ledger_.entries.erase(second);
        // The round has already saved both entries, so the ledger must be written again without
        // them.
        ledger_.Save(options_.pack);
        throw Error("{}: \"{}\" is also made from {}", second, path, first);
    }

    void RemoveStaleFiles() const {
        for (const std::string& path : ListFiles(options_.pack)) {
            if (makers_.contains(path)) continue;
            std::error_code notEmpty;
            // After the file, its folders go too, until one is not empty: removing "ui/old/a.png"
            // also takes "ui/old" if nothing else is in it. Removing a folder with contents fails,
            // which ends the climb.
            Path stale = options_.pack / path;
            while (stale != options_.pack && fs::remove(stale, notEmpty)) stale = stale.parent_path();
        }
    }

    /// The program's date stands for the game's types, which decide what is valid.
    void Validate() {
        Hash state = MixProgramDate(ledger_.Sum());
        // An overlay is validated together with its base, so a change in the base alone calls for
        // a new validation.
        if (!options_.basePack.empty()) state = Mix(state, Ledger::Load(options_.basePack).Sum());
        if (state == ledger_.validated) return;
        ValidatePack(PackFolders());
        // Reached only when validation did not throw, so a faulty pack is checked again on the
        // next run.
        ledger_.validated = state;
        ledger_.Save(options_.pack);
    }

    std::vector<std::string> PackFolders() const { return {packs_.begin(), packs_.end()}; }

    // Members are set up in this order: `inputs_` is built from `packs_`, so it must stay below
    // it.
    const PackOptions& options_;
    std::vector<Path> packs_;
    Inputs inputs_;
    ResultCache cache_;
    Ledger ledger_;
    std::map<const Stage*, Hash> codeHashes_;
    /// The source of each file of the pack.
    std::map<std::string, std::string> makers_;
    std::atomic<int> built_ = 0;
    std::atomic<int> fromCache_ = 0;
};

}  // namespace

std::vector<Stage>& RegisteredStages() {
    // Created on first use, because registrations in other files run before main in no fixed
    // order.
    static std::vector<Stage> stages;
    return stages;
}

StageRegistration::StageRegistration(Stage stage) { RegisteredStages().push_back(std::move(stage)); }

PackReport MakePack(const PackOptions& options) {
    // Whatever the sources do not account for gets removed, which must never hit a folder of somebody's own.
    if (!Ledger::Exists(options.pack)) {
        const bool inBuildFolder = options.pack.parent_path() == Pack::ProgramFolder();
        if (!inBuildFolder && !ListFiles(options.pack).empty()) {
            throw Error("{} holds files but is not a pack", options.pack.string());
        }
        // Marks the folder as a pack at once, so that a first run that breaks off midway does not
        // make the next one refuse it.
        Ledger().Save(options.pack);
    }
    return Packing(options).Make();
}

}  // namespace packer
