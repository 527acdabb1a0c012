/*
 * Hands merged changes from the calling thread to a worker, which writes them with the lock
 * released. Submit, Finish and the destructor change the shared state under one mutex and signal
 * one condition variable, on which both sides wait. The destructor does not write what is still
 * waiting, so Finish has to come before it.
 */
#include "engine/os/preference_writer.hpp"

#include <chrono>
#include <utility>

namespace engine::Preferences {
namespace {

constexpr std::chrono::milliseconds kRetryInterval{500};

}  // namespace

// Work may run before this constructor returns, so thread_ is declared last, after everything that
// Work uses.
Writer::Writer(File file) : file_(std::move(file)), thread_([this] { Work(); }) {}

Writer::~Writer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Writer::Submit(Changes changes) {
    const std::lock_guard lock(mutex_);
    // A merge keeps the entries that its receiver has, so the newer changes receive the older.
    changes.merge(waiting_);
    waiting_ = std::move(changes);
    changed_.notify_all();
}

void Writer::Finish() {
    std::unique_lock lock(mutex_);
    finishing_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !finishing_; });
}

std::optional<std::string> Writer::TakeFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(unreportedFailure_, std::nullopt);
}

void Writer::Work() {
    std::unique_lock lock(mutex_);
    const auto urgent = [&] { return stopping_ || finishing_; };
    for (;;) {
        // New changes do not cut this pause short; only Finish or the destructor does.
        if (failing_) changed_.wait_for(lock, kRetryInterval, urgent);
        changed_.wait(lock, [&] { return urgent() || !waiting_.empty(); });
        if (stopping_) return;

        // Read before the write lets go of the lock: a Finish that arrives during it gets a round
        // of its own, which covers what was submitted meanwhile.
        const bool lastTry = finishing_;
        if (!waiting_.empty()) TryToWrite(lock);
        if (lastTry) finishing_ = false;
        changed_.notify_all();
    }
}

void Writer::TryToWrite(std::unique_lock<std::mutex>& lock) {
    Changes changes = std::exchange(waiting_, {});
    lock.unlock();
    try {
        file_.Write(changes);
        lock.lock();
        failing_ = false;
    } catch (const Error& error) {
        lock.lock();
        // Changes that arrived during the write are newer and win: a failed {a: 1, b: 2} merged
        // into a waiting {a: 3} leaves {a: 3, b: 2}.
        waiting_.merge(changes);
        if (!std::exchange(failing_, true)) unreportedFailure_ = error.what();
    }
}

}  // namespace engine::Preferences
