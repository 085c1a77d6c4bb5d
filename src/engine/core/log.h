// The log, and the count of things that went wrong.
#pragma once

#include <functional>
#include <string_view>

namespace Log {

void Print(std::string_view line);

// Reports a fault in the game's own code or assets. Play goes on, but a test run with any error fails.
void Error(std::string_view line);
int ErrorCount();

// Lines go to standard error until a sink takes them instead. An empty sink gives them back.
void SetSink(std::function<void(std::string_view)> sink);

}  // namespace Log
