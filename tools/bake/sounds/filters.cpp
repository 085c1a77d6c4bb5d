// Filters, saturation, resampling, echo and reverberation.
#include "bake/sounds/filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float kHighestCorner = 0.45f * kRate;
constexpr float kDiedAwayDecibels = -60;

// Keeps a dying signal out of the denormal numbers, which are very slow.
constexpr float kFloor = 1e-18f;

// A ring whose oldest sample is the next to be overwritten, so Out() has to be read before In() is
// called for the same frame. It holds at least one frame, which keeps a delay of zero seconds
// valid.
class Delay {
 public:
  explicit Delay(float seconds) : ring_(std::max<std::size_t>(Frames(seconds), 1)) {}

  float Out() const { return ring_[next_]; }

  void In(float sample) {
    ring_[next_] = sample + kFloor;
    if (++next_ == ring_.size()) next_ = 0;
  }

 private:
  Samples ring_;
  std::size_t next_ = 0;
};

// Smears a sound in time, and leaves its tone as it is.
void Diffuse(Samples& sound, float seconds) {
  constexpr float kFeedback = 0.65f;
  Delay delay(seconds);
  for (float& sample : sound) {
    // A pulse of 1 gives -0.65 at once and 0.5775 one delay later. The same factor feeds back and
    // is taken off, which is what keeps the tone level.
    const float fed = sample + kFeedback * delay.Out();
    sample = delay.Out() - kFeedback * fed;
    delay.In(fed);
  }
}

// The way from one wall of a room to another.
struct Path {
  Delay delay;
  Smoother air;
  float loss;
  float arriving = 0;
};

}  // namespace

void Filter(Samples& sound, Pass pass, const Curve& hz, float resonance) {
  constexpr std::size_t kFramesPerTuning = 8;
  if (resonance <= 0) throw std::runtime_error("resonance must be above zero");
  float tuning = 0;
  float bandState = 0;
  float lowState = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    if (i % kFramesPerTuning == 0) {
      tuning = std::tan(kTurn / 2 * std::min(hz.PitchAt(Progress(i, sound.size())), kHighestCorner) / kRate);
    }
    const float damping = 1 / resonance + tuning;
    // Solves for the high part of this very sample from the two states that the last one left, so
    // the feedback loop has no delay in it. Band and low then follow from it, in this order.
    const float high = (sound[i] + kFloor - damping * bandState - lowState) / (1 + tuning * damping);
    const float band = bandState + tuning * high;
    const float low = lowState + tuning * band;
    bandState = band + tuning * high + kFloor;
    lowState = low + tuning * band;
    sound[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : high;
  }
}

Smoother::Smoother(float hz) : share_(1 - std::exp(-kTurn * hz / kRate)) {}

void Brighten(Samples& sound, float hz, float amount) {
  Smoother below(hz);
  for (float& sample : sound) sample += amount * (sample - below.Next(sample));
}

// The exponential alone would stop at 0.03, so a straight line brings it to exactly 0. Halfway it
// gives 0.174 * 0.5 = 0.087.
float Decay(float progress) { return std::exp(-3.5f * progress) * (1 - progress); }

void Drive(Samples& sound, float amount) {
  // Dividing by the peak makes the effect independent of the sound's level: with an amount of 1
  // the highest sample leaves as tanh(1), about 0.76.
  const float gain = amount / Peak(sound);
  for (float& sample : sound) sample = std::tanh(gain * sample);
}

Samples AtSpeed(const Samples& sound, const Curve& speed) {
  // Silence surrounds the sound. For i = 0 the index i - 1 wraps round to a huge number, which
  // counts as outside too.
  const auto at = [&sound](std::size_t i) { return i < sound.size() ? sound[i] : 0; };
  Samples played;
  for (double place = 0; place < static_cast<double>(sound.size());) {
    const auto i = static_cast<std::size_t>(place);
    const auto t = static_cast<float>(place - std::floor(place));
    const float a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    // The cubic through b and c that has the slopes of their neighbours.
    played.push_back(b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
    place += speed.PitchAt(Progress(i, sound.size()));
  }
  return played;
}

void Echo(Samples& sound, float seconds, float feedback) {
  constexpr float kDullingHz = 4500;
  if (feedback <= 0 || feedback >= 1) throw std::runtime_error("an echo's feedback must be between 0 and 1");
  // Makes room for the repeats until they are 60 dB down: a feedback of 0.5 needs log(0.001) /
  // log(0.5), about 10 of them.
  sound.resize(sound.size() + Frames(seconds * std::log(FromDecibels(kDiedAwayDecibels)) / std::log(feedback)));
  Delay delay(seconds);
  Smoother dulling(kDullingHz);
  for (float& sample : sound) {
    sample += feedback * dulling.Next(delay.Out());
    delay.In(sample);
  }
}

Samples Reverberation(const Samples& sound, float seconds, float size) {
  constexpr std::array kSmears = {0.0047f, 0.0036f, 0.0127f, 0.0093f};
  constexpr std::array kPathSeconds = {0.0211f, 0.0269f, 0.0317f, 0.0373f, 0.0431f, 0.0509f, 0.0587f, 0.0673f};
  constexpr float kAirHz = 6000;
  constexpr float kLowestHz = 140;

  Samples wet = sound;
  wet.resize(sound.size() + Frames(seconds));
  Filter(wet, Pass::High, {{kLowestHz}});
  for (const float smear : kSmears) Diffuse(wet, smear * size);

  std::vector<Path> paths;
  for (const float path : kPathSeconds) {
    // Longer paths lose more at each pass, so that all die away together: over 2 seconds, the path
    // of 0.0211 seconds loses 0.63 dB a pass.
    paths.push_back({Delay(path * size), Smoother(kAirHz), FromDecibels(kDiedAwayDecibels * path * size / seconds)});
  }
  for (float& sample : wet) {
    float sum = 0;
    for (Path& path : paths) sum += path.arriving = path.loss * path.air.Next(path.delay.Out());
    // Each path feeds all of them, in a way that neither adds energy nor loses any.
    const float shared = sample - 2 * sum / kPathSeconds.size();
    sample = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      // If only the first path delivers, and delivers 1, shared is -0.25. The last path then gets
      // 0.75 and the other seven -0.25, whose squares add up to 1 again.
      paths[i].delay.In(paths[(i + 1) % paths.size()].arriving + shared);
      sample += i % 2 == 0 ? paths[i].arriving : -paths[i].arriving;
    }
  }
  Scale(wet, std::sqrt(Energy(sound) / Energy(wet)));
  return wet;
}
