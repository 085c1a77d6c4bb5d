// Shorthands for the sounds and particle effects that go with what actors do.
#pragma once

#include <string_view>

#include "toolkit/layers.h"
#include "toolkit/sounds.h"

// An effect that plays in front of every actor, and removes itself.
inline ParticleSystem* ShowEffect(std::string_view path, Vec2 at) {
  return Comp::CreateExplodePeff(path, at.x, at.y, G::peffDepth);
}
