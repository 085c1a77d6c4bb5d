// Turns a score into a clip.
#pragma once

#include <string>

#include "bake/sounds/score.h"

// The bytes of a stereo WAV file that loops.
std::string BakeMusic(const Score& score);
