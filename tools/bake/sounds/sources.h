// Where a sound comes from. Each source reads its own keys of the recipe.
#pragma once

#include "bake/sounds/samples.h"
#include "bake/sounds/settings.h"

Samples Wave(Settings& settings, Dice& dice);
Samples Noise(Settings& settings, Dice& dice);
// The dying partials of something struck.
Samples Ring(Settings& settings, Dice& dice);
// Many small events at random moments: bubbles, debris, sparkles.
Samples Scatter(Settings& settings, Dice& dice);
// Vocal cords and a mouth, for cries, growls and breath.
Samples Throat(Settings& settings, Dice& dice);
Samples Speech(Settings& settings, Dice& dice);
Samples Phrase(Settings& settings, Dice& dice);

// The pitch that "hz" and "vibrato" give each frame of a sound's "length".
std::vector<float> PitchTrack(Settings& settings);
