// Bit operations for the enumerations that are sets of switches.
#pragma once

namespace G {

// An enumeration opts in by specialising this.
template <class Enum>
inline constexpr bool kIsFlagSet = false;

template <class Enum>
concept FlagSet = kIsFlagSet<Enum>;

template <FlagSet Flags>
constexpr Flags operator|(Flags a, Flags b) {
  return static_cast<Flags>(static_cast<int>(a) | static_cast<int>(b));
}

// Whether any of `wanted` is set.
template <FlagSet Flags>
constexpr bool HasFlag(Flags flags, Flags wanted) {
  return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

template <FlagSet Flags>
constexpr Flags WithoutFlag(Flags flags, Flags unwanted) {
  return static_cast<Flags>(static_cast<int>(flags) & ~static_cast<int>(unwanted));
}

}  // namespace G
