// What all skeletons of one kind share: bones at rest, slots, skins and animations.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class TiledPicture;

inline constexpr int kNone = -1;

// How one channel of one bone changes with time.
struct Curve {
  enum class Channel { Rotate, Move, Scale };
  enum class Easing { Smooth, Linear, In, Out, Step };

  struct Key {
    float time = 0;
    Vec2 value;  // an angle is in x
    Easing easing = Easing::Smooth;
  };

  Vec2 At(float time) const;

  int bone = 0;
  Channel channel = Channel::Rotate;
  std::vector<Key> keys;
};

struct Figure {
  struct Joint {
    std::string name;
    int parent = kNone;
    Vec2 position;
    float angle = 0;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    int piece = kNone;
    int on = kNone;  // a slot without which this one is not drawn
  };

  struct Piece {
    std::string name;
  };

  struct Skin {
    std::string name;
    std::vector<const TiledPicture*> pictures;  // by piece; null where neither it nor the default skin has one
  };

  struct Swap {
    float time = 0;
    int slot = 0;
    int piece = kNone;
  };

  struct Event {
    float time = 0;
    std::string name;
  };

  struct Clip {
    std::string name;
    float duration = 0;
    std::vector<Curve> curves;
    std::vector<Swap> swaps;
    std::vector<Event> events;
  };

  // Null when there is none of that name. A figure lasts as long as the program.
  static const Figure* Find(std::string_view name);
  static std::vector<std::string> AllNames();

  std::string name;
  std::vector<Joint> joints;
  std::vector<Slot> slots;
  std::vector<Piece> pieces;
  std::vector<Skin> skins;
  std::vector<Clip> clips;
};

template <class Named>
int IndexOfNamed(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? kNone : static_cast<int>(found - list.begin());
}
