// A small seedable generator whose series is the same on every platform.
#pragma once

#include <cstdint>

class Random {
 public:
  // Every draw that can change the course of a game comes from here, so that a seed replays it.
  static Random& Shared();

  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next();

  // Both ends are included.
  float Range(float least, float most);
  int Integer(int least, int most);

 private:
  std::uint64_t state_;
};
