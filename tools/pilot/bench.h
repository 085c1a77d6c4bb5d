// Measures what a frame, a start and a save cost.
#pragma once

#include "pilot/pilot.h"

// Prints each figure beside its budget. False when one is over it.
bool RunBench(Pilot::Config config);
