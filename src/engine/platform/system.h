// Small services of the device.
#pragma once

#include <functional>
#include <string>

namespace System {

// Where the game may keep files. It ends in a separator.
const std::string& DataFolder();

// Creates the folder where it can. An empty path stands for the user's own data folder.
void SetDataFolder(const std::string& folder);

// Hands a link to the desktop, with no shell in between. False when that failed.
bool OpenUrl(const std::string& url);

// Takes the desktop's place, for runs that must not start other programs.
void SetUrlOpener(std::function<bool(const std::string&)> opener);

// As in the user's regional number format, once UseDeviceLocale has been called; a point until then.
const std::string& DecimalSeparator();
void UseDeviceLocale();

}  // namespace System
