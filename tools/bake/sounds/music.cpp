// Records each player alone, and mixes them in one room.
#include "bake/sounds/music.h"

#include <cmath>

#include "bake/common/baker.h"
#include "bake/sounds/filters.h"
#include "bake/sounds/mastering.h"
#include "bake/sounds/sampler.h"

namespace {

// The stretches over which a player's gain and the piece's level are measured.
constexpr float kPlayerSeconds = 1;
constexpr float kLevelSeconds = 3;

constexpr float kLeftRoom = 1.31f;
constexpr float kRightRoom = 1.43f;

// Nobody plays two notes quite alike, or holds one right up to the next.
std::vector<Note> Humanised(std::vector<Note> notes, Dice dice) {
  constexpr float kLatestSeconds = 0.005f;
  constexpr float kVelocitySpread = 6;
  constexpr double kGapSeconds = 0.015;
  for (Note& note : notes) {
    note.start += dice.Between(0, kLatestSeconds);
    note.length -= std::min(kGapSeconds, note.length / 2);
    note.velocity += static_cast<int>(kVelocitySpread * dice.Signed());
  }
  return notes;
}

Samples Record(const std::string& name, const Player& player) {
  Samples sound = Perform(player.instrument, Humanised(player.notes, Dice(name)));
  Filter(sound, Pass::High, {{player.highpass}});
  Filter(sound, Pass::Low, {{player.lowpass}});
  Scale(sound, FromDecibels(player.gain) / Loudest(sound, kPlayerSeconds));
  return sound;
}

}  // namespace

std::string BakeMusic(const Score& score) {
  Samples left;
  Samples right;
  Samples room;
  for (const auto& entry : score.players) {
    const Player& player = entry.second;
    const Samples sound = Within(entry.first, [&] { return Record(entry.first, player); });
    MixInto(left, sound, std::sqrt(1 - player.pan));
    MixInto(right, sound, std::sqrt(1 + player.pan));
    MixInto(room, sound, player.send);
  }
  MixInto(left, Reverberation(room, score.reverb, kLeftRoom));
  MixInto(right, Reverberation(room, score.reverb, kRightRoom));
  OverlapLoop(left, Frames(score.seconds));
  OverlapLoop(right, Frames(score.seconds));
  return Master({left, right}, score.level, kLevelSeconds);
}
