#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/os/preference_file.hpp"

namespace engine::Preferences {

/// Writes changes on a thread of its own, so that no frame waits for the disk. What is handed over together is written
/// together; what could not be written is kept and tried again.
class Writer {
public:
    explicit Writer(File file);
    ~Writer();

    void Submit(Changes changes);
    /// Returns when all that was submitted is written, or one more try has failed.
    void Finish();
    /// Why writing failed, once for each spell of failures.
    std::optional<std::string> TakeFailure();

private:
    void Work();
    void TryToWrite(std::unique_lock<std::mutex>& lock);

    File file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Changes waiting_;
    std::optional<std::string> unreportedFailure_;
    bool failing_ = false;
    bool finishing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::Preferences
