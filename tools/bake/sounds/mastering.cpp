// Loops, loudness, a limiter, and the WAV format.
#include "bake/sounds/mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <ranges>
#include <stdexcept>

#include "bake/sounds/filters.h"

namespace {

// Leaves room for several clips at once.
constexpr float kCeilingDecibels = -3;

// The ear, and a phone's speaker more so, makes little of the bass and much of the treble.
Samples AsHeard(Samples sound) {
  // The sound comes by value, so this shapes a copy that is measured and thrown away; the clip
  // itself keeps its tone.
  constexpr float kBassHz = 90;
  constexpr float kTrebleHz = 1500;
  constexpr float kTrebleBoost = 0.6f;
  Filter(sound, Pass::High, {{kBassHz}}, 0.5f);
  Brighten(sound, kTrebleHz, kTrebleBoost);
  return sound;
}

// Lets a gain come back no faster than in `seconds`. It goes round twice, so that the ends of a loop agree.
void SlowRecovery(std::ranges::range auto&& gains, float seconds) {
  // The part of the remaining way to 1 that a gain may climb in one frame. With a share of 0.1, a
  // gain of 0.5 may be followed by 0.55 and then 0.595, while a fall passes at once.
  const float share = 1 / (seconds * kRate);
  float last = 1;
  for (int round = 0; round < 2; ++round) {
    for (float& gain : gains) last = gain = std::min(gain, last + share * (1 - last));
  }
}

// Works out one gain per frame from whichever channel is highest, and gives it to all of them, so
// that the stereo image stays put. Samples under the ceiling ask for a gain of 1. The channels
// must be equally long.
void Limit(std::vector<Samples>& channels) {
  constexpr float kLookAhead = 0.001f;
  constexpr float kRelease = 0.02f;
  const float ceiling = FromDecibels(kCeilingDecibels);
  Samples gains(channels.front().size(), 1);
  for (const Samples& channel : channels) {
    for (std::size_t i = 0; i < gains.size(); ++i) {
      gains[i] = std::min(gains[i], ceiling / std::max(std::abs(channel[i]), ceiling));
    }
  }
  SlowRecovery(gains, kRelease);
  // Run backwards, the recovery becomes a fall that begins ahead of the peak, which avoids a
  // click. It can only lower gains, so the peaks stay under the ceiling.
  SlowRecovery(gains | std::views::reverse, kLookAhead);
  for (Samples& channel : channels) std::ranges::transform(channel, gains, channel.begin(), std::multiplies());
}

std::string WavFile(const std::vector<Samples>& channels) {
  constexpr int kFormatBytes = 16;
  constexpr int kPlainSamples = 1;
  constexpr int kSampleBytes = 2;
  // The size field leaves out itself and the four bytes before it: 4 for "WAVE", 24 for the format
  // chunk and 8 for the data chunk's head.
  constexpr int kHeaderAfterSize = 36;
  const std::size_t frameBytes = channels.size() * kSampleBytes;
  const std::size_t dataBytes = channels.front().size() * frameBytes;

  std::string file = "RIFF";
  const auto put = [&file](std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
  };
  put(kHeaderAfterSize + dataBytes, 4);
  file += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPlainSamples, 2);
  put(channels.size(), 2);
  put(kRate, 4);
  put(kRate * frameBytes, 4);
  put(frameBytes, 2);
  put(8 * kSampleBytes, 2);
  file += "data";
  put(dataBytes, 4);
  for (std::size_t i = 0; i < channels.front().size(); ++i) {
    for (const Samples& channel : channels) put(std::lround(channel[i] * INT16_MAX), kSampleBytes);
  }
  return file;
}

}  // namespace

void CrossfadeLoop(Samples& sound, std::size_t frames) {
  constexpr float kFadeSeconds = 0.25f;
  const std::size_t fade = Frames(kFadeSeconds);
  if (frames < fade || sound.size() < frames + fade) {
    throw std::runtime_error("a loop needs a quarter of a second of sound, and as much again after its end");
  }
  const Samples head(sound.begin(), sound.begin() + fade);
  const Samples tail(sound.begin() + frames, sound.begin() + frames + fade);
  // Tones that are in step add up to more than noises do, and would swell.
  const float likeness =
      std::inner_product(head.begin(), head.end(), tail.begin(), 0.0f) / std::sqrt(Energy(head) * Energy(tail));
  for (std::size_t i = 0; i < fade; ++i) {
    const float in = Progress(i, fade);
    const float out = 1 - in;
    // Halfway, unrelated sounds are divided by 0.71 and identical ones by 1. The first frame is
    // pure tail, so it continues the last frame that the loop keeps.
    sound[i] = (in * head[i] + out * tail[i]) / std::sqrt(in * in + out * out + 2 * likeness * in * out);
  }
  sound.resize(frames);
}

void OverlapLoop(Samples& sound, std::size_t frames) {
  // The remainder lets a tail longer than the loop wrap more than once: with 100 frames, sample
  // 250 lands on 50. A shorter piece is filled up with silence.
  for (std::size_t i = frames; i < sound.size(); ++i) sound[i % frames] += sound[i];
  sound.resize(frames);
}

std::string Master(std::vector<Samples> channels, float decibels, float seconds) {
  float loudness = 0;
  for (const Samples& channel : channels) loudness = std::max(loudness, Loudest(AsHeard(channel), seconds));
  // One gain for all channels keeps their balance. Limit has to come after it, since this may push
  // peaks over the ceiling.
  for (Samples& channel : channels) Scale(channel, FromDecibels(decibels) / loudness);
  Limit(channels);
  return WavFile(channels);
}
