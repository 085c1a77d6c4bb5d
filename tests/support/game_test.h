// Fixtures that run the real game, with its start-up scene, in a data folder of their own.
#pragma once

#include <optional>

#include "pilot/pilot.h"
#include "pilot/temp_folder.h"
#include "support/engine_test.h"

class GameTest : public LoggedTest {
 protected:
  // Quits the game first if it runs. The data folder stays, so a second start finds the save of the first.
  void Start(std::vector<std::string> settings = {}) {
    pilot.emplace(Pilot::Config{.dataFolder = data.Path(), .settings = std::move(settings)});
  }

  TempFolder data;
  std::optional<Pilot> pilot;
};
