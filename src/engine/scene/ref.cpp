// The table of slots behind every Ref.
#include "engine/scene/ref.h"

#include <stdexcept>

namespace {

// Gives each living Entity a slot and raises the slot's generation when it dies, so a Ref with the
// old generation reads as null even after the slot is reused.
std::vector<std::uint32_t> freeSlots;

}  // namespace

std::vector<std::uint32_t> Entity::generations_;

Entity::Entity() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations_.size()));
    generations_.push_back(0);
  }
  slot_ = freeSlots.back();
  freeSlots.pop_back();
}

Entity::~Entity() {
  ++generations_[slot_];
  freeSlots.push_back(slot_);
}

void Entity::ThrowDeadRef() { throw std::logic_error("used an object or a component that is gone, or was never set"); }
