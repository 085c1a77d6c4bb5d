// Sends log lines to standard error or to a sink.
#include "engine/core/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace {

std::function<void(std::string_view)> currentSink;
int errors = 0;

}  // namespace

void Log::Print(std::string_view line) {
  if (currentSink) return currentSink(line);
  // Not fmt::print, which throws when standard error is closed.
  std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

void Log::Error(std::string_view line) {
  ++errors;
  Print(fmt::format("error: {}", line));
}

int Log::ErrorCount() { return errors; }

void Log::SetSink(std::function<void(std::string_view)> sink) { currentSink = std::move(sink); }
