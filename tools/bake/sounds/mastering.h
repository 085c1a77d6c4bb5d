// The last steps of every clip: its loop, its level and its file.
#pragma once

#include <string>
#include <vector>

#include "bake/sounds/samples.h"

// Cuts a steady sound to `frames`, and fades what came next into its beginning.
void CrossfadeLoop(Samples& sound, std::size_t frames);

// Cuts a piece to `frames`, and lets what came next ring on over its beginning.
void OverlapLoop(Samples& sound, std::size_t frames);

// Brings the loudest stretch of `seconds` to `decibels` as the ear hears it, holds the peaks down, and gives the bytes
// of a WAV file.
std::string Master(std::vector<Samples> channels, float decibels, float seconds);
