// Moves animations through time, and blends one into the next.
#include "engine/skeleton/track.h"

#include <utility>

namespace {

constexpr float kBlendSeconds = 0.1f;
constexpr float kFaintest = 0.001f;

float TimeWithin(const TrackEntry& entry) { return entry.loop ? std::fmod(entry.time, entry.duration) : entry.time; }

// Calls `passed(from, to)` for each stretch of the animation that goes by, `to` excluded.
template <class Passed>
void Run(TrackEntry& entry, float delta, const Passed& passed) {
  if (entry.Finished()) return;
  float from = TimeWithin(entry);
  float to = from + std::max(delta * entry.timeScale, 0.0f);
  for (; to >= entry.duration; to -= entry.duration) {
    passed(std::exchange(from, 0.0f), INFINITY);
    if (entry.loop) continue;
    entry.time = entry.duration;
    return;
  }
  passed(from, to);
  entry.time = to;
}

void NoteEvents(const Figure::Clip& clip, float from, float to, std::vector<std::string_view>& events) {
  for (const Figure::Event& event : clip.events) {
    if (event.time >= from && event.time < to) events.push_back(event.name);
  }
}

// Every key so far is applied again, so that a lower track cannot take a slot from a higher one.
void SwapPieces(const Figure::Clip& clip, float to, std::vector<int>& pieces) {
  for (const Figure::Swap& swap : clip.swaps) {
    if (swap.time < to) pieces[swap.slot] = swap.piece;
  }
}

// Moves each keyed channel by `weight` times its way from `base` to the animation. The two poses may be the same.
void Mix(const Figure::Clip& clip, float time, float weight, std::span<const Bone> base, std::span<Bone> bones) {
  for (const Curve& curve : clip.curves) {
    const Vec2 value = curve.At(time);
    const Bone& from = base[curve.bone];
    Bone& bone = bones[curve.bone];
    switch (curve.channel) {
      case Curve::Channel::Rotate: bone.rotation += (value.x - from.rotation) * weight; break;
      case Curve::Channel::Move: bone.shift += (value - from.shift) * weight; break;
      case Curve::Channel::Scale: bone.scale += (value - from.scale) * weight; break;
    }
  }
}

}  // namespace

void Track::Play(Playing next) {
  queue_.clear();
  Replace(std::move(next));
}

void Track::Queue(Playing next) {
  if (Current()) {
    queue_.push_back(std::move(next));
  } else {
    Replace(std::move(next));
  }
}

void Track::Clear() {
  if (Current()) Play({});
  for (Fading& old : fading_) old.eventsFor = 0;
}

void Track::Replace(Playing next) {
  for (Fading& old : fading_) old.share *= 1 - blend_;
  if (Current()) fading_.push_back({current_.clip, *Current(), blend_, kBlendSeconds});
  current_ = std::move(next);
  blend_ = 0;
}

void Track::Advance(float delta, const Output& output) {
  blend_ = std::min(blend_ + delta / kBlendSeconds, 1.0f);
  for (Fading& old : fading_) {
    Run(old.entry, delta, [&](float from, float to) {
      if (old.eventsFor > kTiny) NoteEvents(*old.clip, from, to, output.events);
    });
    old.eventsFor -= delta;
  }
  std::erase_if(fading_, [&](const Fading& old) { return old.share * (1 - blend_) < kFaintest && old.eventsFor <= 0; });
  if (!Current()) return;

  // A loop gives way to what is queued at the end of its round.
  if (!queue_.empty()) Current()->loop = false;
  Run(*Current(), delta, [&](float from, float to) {
    NoteEvents(*current_.clip, from, to, output.events);
    SwapPieces(*current_.clip, to, output.pieces);
  });
  if (queue_.empty() || !Current()->Finished()) return;
  Replace(std::move(queue_.front()));
  queue_.erase(queue_.begin());
}

void Track::Settle(std::vector<int>& pieces) {
  blend_ = 1;
  if (Current()) SwapPieces(*current_.clip, TimeWithin(*Current()) + kTiny, pieces);
}

void Track::Apply(std::span<Bone> bones) const {
  static std::vector<Bone> copy;  // kept, so that a blend allocates nothing
  std::span<const Bone> base = bones;
  if (!fading_.empty()) {
    copy.assign(bones.begin(), bones.end());
    base = copy;
  }
  for (const Fading& old : fading_) Mix(*old.clip, TimeWithin(old.entry), old.share * (1 - blend_), base, bones);
  if (Current()) Mix(*current_.clip, TimeWithin(*Current()), blend_, base, bones);
}
