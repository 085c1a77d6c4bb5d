// The signals that ask the program to end: its terminal closing, Ctrl-C, Ctrl-\ and a plain kill.
#pragma once

namespace QuitSignals {

// From now on each of them is only noted, so that the program ends in its own time, and keeps what it must. A wait
// for input gives up when one comes. A closed pipe ends the program no longer either.
void Catch();

// The last of them that has come, or 0.
int Caught();

// Ends the program as the caught signal would have ended it at once, so that whoever started it sees why.
[[noreturn]] void EndAsCaught();

}  // namespace QuitSignals
