// Contact sheets of the art, drawn by the game's own renderer, and a copy of every clip.
#pragma once

#include "pilot/pilot.h"

// Writes the sheets into the folder, and the clips into its sounds/. Throws when a file cannot be written.
void WriteGallery(const Pilot::Config& config, const std::filesystem::path& folder);
