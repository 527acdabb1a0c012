/*
 * Reports facts about the machine and holds the screen flag, the data folder and the link opener.
 * KeepAwake merely records the wish for others to read. OpenLink filters addresses and passes them
 * to whichever opener is set, and OpenInBrowser has the right signature to be that opener.
 */
#include "engine/os/device.hpp"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/core/per_run.hpp"

namespace engine::Device {
namespace {

PerRun<bool> keptAwake;
std::string dataFolder;
std::function<void(const std::string&)> linkOpener;

bool IsWebOrMailAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace

int MemoryMegabytes() { return SDL_GetSystemRAM(); }
std::string Platform() { return SDL_GetPlatform(); }

bool KeptAwake() { return *keptAwake; }
void KeepAwake(bool awake) { *keptAwake = awake; }

std::string UserDataFolder() {
    // A relative path is ignored and HOME is tried instead: a HOME of /home/user gives
    // /home/user/.local/share.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && folder[0] == '/') return folder;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
    throw Error("there is no folder for the user's data: neither XDG_DATA_HOME nor HOME is set");
}

std::string DataFolder() { return dataFolder.empty() ? std::filesystem::temp_directory_path().string() : dataFolder; }
void SetDataFolder(std::string folder) { dataFolder = std::move(folder); }

void OpenLink(const std::string& url) {
    if (!IsWebOrMailAddress(url)) return Log::Warning("not opening \"{}\": it is no web or mail address", url);
    Log::Info("opening {}", url);
    // Without an opener, the link is logged and nothing more happens.
    if (linkOpener) linkOpener(url);
}

void SetLinkOpener(std::function<void(const std::string&)> opener) { linkOpener = std::move(opener); }

// Starts the program without waiting for it. A detached thread collects its exit status, so no
// zombie process remains and the caller is not held up.
void OpenInBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // The spawn call returns its error number directly and does not set errno.
    if (const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        return Log::Warning("cannot open {}: {}: {}", url, program, std::strerror(failure));
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine::Device
