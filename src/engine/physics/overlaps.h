// Finds what the triggers overlap.
#pragma once

#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

using ColliderPair = std::pair<Ref<Collider>, Ref<Collider>>;

// Box2D's own sensors would do, but it weighs every pair in a crowd before a filter may say that they never meet.
// Here a group is passed over as a whole. As with solids, one of the two must be on a dynamic body.
class Overlaps {
 public:
  void Update(Registry<Collider>& colliders);

  // As of the last update, in an order that does not depend on addresses.
  const std::vector<ColliderPair>& Begun() const { return begun_; }
  const std::vector<ColliderPair>& Current() const { return current_; }
  const std::vector<ColliderPair>& Ended() const { return ended_; }

 private:
  struct Placed {
    Collider* collider;
    Rect bounds;
    int group;
    bool trigger;
    bool dynamic;
  };

  void Place(Registry<Collider>& colliders);
  void Meet(const Placed& a, const Placed& b);

  std::vector<Placed> placed_;  // by group
  std::vector<ColliderPair> previous_;
  std::vector<ColliderPair> current_;
  std::vector<ColliderPair> begun_;
  std::vector<ColliderPair> ended_;
};
