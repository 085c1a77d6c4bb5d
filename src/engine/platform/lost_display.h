// What the program does when its display goes away under it: the X server ends, or it drops the window's client.
#pragma once

#include <functional>

namespace LostDisplay {

// From now on, a lost X display runs `lastWords` and then ends the program with a failure. Nothing can be drawn or
// read from the player by then, and nothing else of the program runs again.
void WhenLost(std::function<void()> lastWords);

}  // namespace LostDisplay
