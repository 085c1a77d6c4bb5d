// One lane of a skeleton's animation: what plays, what waits, and what is still blending out.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/figure.h"
#include "engine/skeleton/skeleton.h"

class Track {
 public:
  struct Playing {
    const Figure::Clip* clip = nullptr;
    std::shared_ptr<TrackEntry> entry;
  };

  // Where the keys that time passes take effect.
  struct Output {
    std::vector<int>& pieces;
    std::vector<std::string_view>& events;
  };

  TrackEntry* Current() const { return current_.entry.get(); }

  void Play(Playing next);
  void Queue(Playing next);
  void Clear();

  void Advance(float delta, const Output& output);

  // Ends the blend at once, and shows the pieces that the present time calls for.
  void Settle(std::vector<int>& pieces);

  // Lays this track over the pose that the lower ones gave.
  void Apply(std::span<Bone> bones) const;

 private:
  struct Fading {
    const Figure::Clip* clip = nullptr;
    TrackEntry entry;
    float share = 0;  // its weight when the blend began
    float eventsFor = 0;
  };

  void Replace(Playing next);

  Playing current_;
  std::vector<Playing> queue_;
  std::vector<Fading> fading_;
  float blend_ = 1;  // from 0, when `current_` last changed, to 1
};
