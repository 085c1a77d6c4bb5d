// Random numbers and picks, from the generator that the whole game shares.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace G {

// Both ends are possible.
float RandomRange(float min, float max);
int RandomInt(int min, int max);

bool Chance(float probability);
bool PercentChance(float percent);

// A chance that slides from perc0 to perc1 as n goes from 0 to nmax.
bool SlidPercent(float perc0, float perc1, int n, int nmax);

float RandomSign();
float RandomAngle();  // radians
Vec3 RandomDirection(float mag);

// The same seed always gives the same values. The shared generator is left as it was.
std::vector<int> SeededRandomValues(int count, int c0, int c1, int seed);
std::vector<float> SeededRandomValues(int count, int seed);  // 0 to 1

// Null or 0 when there is nothing to choose from.
template <class List>
auto RandomElement(const List& list) -> std::iter_value_t<decltype(std::begin(list))> {
  if (std::empty(list)) return {};
  return std::begin(list)[RandomInt(0, static_cast<int>(std::size(list)) - 1)];
}

// Takes a random element out of the list.
template <class T>
T Pick(std::vector<T>& list) {
  T picked = RandomElement(list);
  if (!list.empty()) list.erase(std::ranges::find(list, picked));
  return picked;
}

// For an enumeration that lists its values in a function `DeclaredValues(T)` of its own namespace.
template <class T>
T RandomEnumValue() {
  return RandomElement(DeclaredValues(T{}));
}

template <class T>
std::vector<T> ShuffledCopy(std::vector<T> list) {
  for (T& element : list) std::swap(element, list[RandomInt(0, static_cast<int>(list.size()) - 1)]);
  return list;
}

}  // namespace G
