// The game's component classes that templates and scripts name.
#pragma once

void RegisterGameComponents();
