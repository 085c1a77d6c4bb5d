// How the bot fights: what it does with its thumbs in one frame of a mission.
#pragma once

#include <optional>

#include "engine/core/math.h"

class Player;
class Quest;

struct Move {
  Vec2 stick;
  std::optional<int> fire;  // a weapon slot
};

Move PlanMove(const Player& player, const Quest& quest);

// Walks at the nearest enemy with its hands in its pockets.
Move PlanDefeat(const Player& player);
