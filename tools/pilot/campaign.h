// Plays the whole game, from an empty data folder to its last mission.
#pragma once

#include <filesystem>

#include "pilot/pilot.h"

// Reports on standard output. False, after saying where it stood, when the game could not be finished.
bool RunCampaign(const Pilot::Config& config, const std::filesystem::path& pictureFolder);
