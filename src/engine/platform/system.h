// Small services of the device.
#pragma once

#include <functional>
#include <string>

namespace System {

// The file in the data folder that a playing copy holds locked. Its name tells a player who finds it in a folder of
// their own what it is.
inline constexpr const char* kLockFile = "rotwall.lock";

// Where the game may keep files. It ends in a separator.
const std::string& DataFolder();

// The user's own folder for the game's files: under $XDG_DATA_HOME, or else under $HOME/.local/share, where each
// counts only when it is an absolute path. Empty when neither is.
std::string UsersDataFolder();

// Makes the folder where it is missing, private to the user, and keeps every other copy of the game out of it until
// the process ends or sets another. An empty path stands for the user's own data folder. Throws, with a line for the
// player, where there is no folder to make, it cannot be made or locked, or another copy plays there.
void SetDataFolder(const std::string& folder);

// Hands a link to the desktop, with no shell in between. False when that failed.
bool OpenUrl(const std::string& url);

// Takes the desktop's place, for runs that must not start other programs.
void SetUrlOpener(std::function<bool(const std::string&)> opener);

// As in the user's regional number format, once UseDeviceLocale has been called; a point until then.
const std::string& DecimalSeparator();
void UseDeviceLocale();

}  // namespace System
