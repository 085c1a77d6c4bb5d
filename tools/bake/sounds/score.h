// A piece of music, read from its plain text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sounds/notation.h"

// One player of the band.
struct Player {
  std::string instrument;
  float gain = 0;     // decibels
  float pan = 0;      // from -1, left, to 1
  float send = 0.1f;  // how much of it goes to the reverb
  float highpass = 30;
  float lowpass = 20000;
  std::vector<Note> notes;
};

struct Score {
  double seconds = 0;
  float level = -24;
  float reverb = 1.5f;  // seconds
  std::map<std::string, Player> players;
};

// Throws with the number of the line that is wrong.
Score ReadScore(const std::string& text);
