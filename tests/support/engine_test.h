// Fixtures that catch the log, and fail a test during which the engine counted an error.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"

// Collects log lines through a sink that the constructor sets, and checks them when the test is
// over. EngineTest owns its engine as a member, built after the sink is set and destroyed before
// the check, so errors at engine start and shutdown count too.
class LoggedTest : public testing::Test {
 protected:
  LoggedTest() {
    Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
  }

  ~LoggedTest() override {
    // The sink holds this, so it must go before the object does.
    Log::SetSink({});
    std::erase_if(log, [](const std::string& line) { return !line.starts_with("error: "); });
    EXPECT_EQ(std::ssize(log), expectedErrors) << testing::PrintToString(log);
  }

  bool Logged(std::string_view part) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  std::vector<std::string> log;
  int expectedErrors = 0;
};

// An engine with an empty scene.
class EngineTest : public LoggedTest {
 protected:
  explicit EngineTest(const Engine::Config& config = {}) : engine(config) {}

  void Step(int frames = 1, float frameTime = Time::kPhysicsStep) {
    for (int i = 0; i < frames; ++i) engine.Step(frameTime);
  }

  // Rounds, because a quotient just under a whole number would otherwise lose a frame.
  void RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / Time::kPhysicsStep))); }

  Engine engine;
};
