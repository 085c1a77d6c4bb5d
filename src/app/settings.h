// Settings and developer switches by name, for --set and the pilot.
#pragma once

#include <string_view>

// Takes "NAME=VALUE" at any time, except that a switch of the board is dropped until the start-up scene is loaded.
// Throws std::invalid_argument, with a line for the user, for an unknown name or a value of the wrong kind.
void ApplySetting(std::string_view assignment);

// Throws as ApplySetting would, but needs no scene and changes nothing.
void CheckSetting(std::string_view assignment);

// Undoes what an earlier game in this process has set.
void ResetSettings();
