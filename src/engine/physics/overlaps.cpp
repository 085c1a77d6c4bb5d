// Tests every pair of colliders that a trigger is in, and compares the result with the last step's.
#include "engine/physics/overlaps.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/rigid_body.h"

void Overlaps::Update(Registry<Collider>& colliders) {
  Place(colliders);
  previous_.swap(current_);
  current_.clear();
  // A pair that has lost a collider goes first, since the sort keys below read through both; its
  // end is not reported.
  std::erase_if(previous_, [](const ColliderPair& pair) { return !pair.first || !pair.second; });

  for (auto a = placed_.begin(); a != placed_.end(); ++a) {
    // The list is sorted by group, so a collider meets those that lie before its whole group, or,
    // in group 0, those before itself. Either way a pair comes up once: with groups 0, 0, 1, 1, 2
    // the second 1 meets just the two zeros.
    const auto others = a->group == 0 ? a : std::ranges::lower_bound(placed_, a->group, {}, &Placed::group);
    for (auto b = placed_.begin(); b != others; ++b) {
      if (a->bounds.Overlaps(b->bounds)) Meet(*a, *b);
    }
  }

  const auto serials = [](const ColliderPair& pair) { return std::pair(pair.first->serial_, pair.second->serial_); };
  std::ranges::sort(current_, {}, serials);
  begun_.clear();
  ended_.clear();
  // Both lists must be sorted by the same serials. The previous one still is, as erasing keeps the
  // order.
  std::ranges::set_difference(current_, previous_, std::back_inserter(begun_), {}, serials, serials);
  std::ranges::set_difference(previous_, current_, std::back_inserter(ended_), {}, serials, serials);
}

void Overlaps::Place(Registry<Collider>& colliders) {
  placed_.clear();
  for (Collider& collider : colliders) {
    if (!collider.IsPresent()) continue;
    const RigidBody* body = collider.body_;
    const bool dynamic = body && body->type == BodyType::Dynamic;
    placed_.push_back({&collider, collider.Shape().Bounds(), collider.group, collider.trigger, dynamic});
  }
  std::ranges::sort(placed_, {}, &Placed::group);
}

void Overlaps::Meet(const Placed& a, const Placed& b) {
  if (!(a.trigger || b.trigger) || !(a.dynamic || b.dynamic)) return;
  // Older first gives a pair the same form at each step, whichever way round it was found.
  const auto [older, newer] = std::ranges::minmax({a.collider, b.collider}, {}, &Collider::serial_);
  if (&older->Object() == &newer->Object() || older->Ignores(*newer) || !older->Touches(*newer)) return;
  current_.emplace_back(older, newer);
}
