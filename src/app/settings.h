// Settings and developer switches by name, for --set and the pilot.
#pragma once

#include <string_view>

// Takes "NAME=VALUE" once the start-up scene is loaded, before its first frame or at any time after.
// Throws std::invalid_argument, with a line for the user, for an unknown name or a value of the wrong kind.
void ApplySetting(std::string_view assignment);

// Throws as ApplySetting would, but needs no scene and changes nothing.
void CheckSetting(std::string_view assignment);
