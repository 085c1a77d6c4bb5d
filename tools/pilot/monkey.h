// Throws random touches at the game, and checks that a player could always carry on afterwards.
#pragma once

#include "pilot/pilot.h"

// Plays for that many minutes of game time. False, after saying where it stood, at the first fault.
bool RunMonkey(const Pilot::Config& config, float minutes);
