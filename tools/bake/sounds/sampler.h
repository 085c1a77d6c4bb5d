// Plays notes on the instruments of the soundfonts.
#pragma once

#include <string>
#include <vector>

#include "bake/sounds/notation.h"
#include "bake/sounds/samples.h"

// `instrument` is the name of a preset. The sound is dry, and lasts until the last note has died away.
Samples Perform(const std::string& instrument, const std::vector<Note>& notes);
