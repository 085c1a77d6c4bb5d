// The pilot's line protocol. ARCHITECTURE.md lists the commands.
#pragma once

#include <iosfwd>

#include "pilot/pilot.h"

// Answers each line of `commands` with one line of JSON. False when any of them was refused.
bool RunScript(const Pilot::Config& config, std::istream& commands, std::ostream& answers);
