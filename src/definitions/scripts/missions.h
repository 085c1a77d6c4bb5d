// The words and staging of each mission, apart from its rules.
#pragma once

#include <vector>

#include "definitions/quests.h"

// Functions and not constants, so that the rows can call them while the program starts.
namespace G::stage {

// A mission has a briefing if it is chosen on the map, and an offer if it is given in town.
struct Production {
  std::vector<Speech> briefing{};
  Script offer{};
  Script start{};
  Script win{};
};

// The first town.
Production FirstScavenge();
Production SecondScavenge();
Production ThirdScavenge();
Production EndlessScavenge();
Production AxeMurderer();
Production RescueAnya();

// The walls.
Production LewisRepairs();
Production LewisDefends();
Production LewisDefendsForever();
Production BruceDefends();
Production BeyondTheWall();

// The road.
Production RoadToTheForest();
Production RoadToTheSafeHouse();

// The map.
Production BrainsAndScience();
Production BuffetFirstLeg();
Production BuffetSecondLeg();
Production BuffetLastLeg();
Production ClearingTheWay();
Production ClearingTheOtherWay();
Production ThisAxeOfMine();
Production GrinsAndGuns();
Production Autographs();

}  // namespace G::stage
