#pragma once

#include <functional>
#include <string>

/// Facts about the machine, and the few things that the game asks of it.
namespace engine::Device {

int MemoryMegabytes();
/// "Linux", "Android" and so on.
std::string Platform();

/// Whether the screen is kept from dimming.
bool KeptAwake();
void KeepAwake(bool awake);

/// Where programs keep this user's files: $XDG_DATA_HOME, or its default. Throws when there is no home.
std::string UserDataFolder();
/// Where the game may write files of its own: the profile's folder, or the temporary folder until one is set.
std::string DataFolder();
void SetDataFolder(std::string folder);

/// Logs the link and hands it to the link opener. Anything but a web or mail address is refused with a warning.
void OpenLink(const std::string& url);
/// There is none at first, so that tests open nothing.
void SetLinkOpener(std::function<void(const std::string&)> opener);
/// The opener of the shipped program. No shell sees the link.
void OpenInBrowser(const std::string& url);

}  // namespace engine::Device
