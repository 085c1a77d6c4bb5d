// The sources that are plain arithmetic.
#include "bake/sounds/sources.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/sounds/filters.h"

namespace {

// Makes sounds from oscillators, noise and short grains. Each source looks up its choices and
// numbers in the settings, then fills or mixes a sound frame by frame. Ring, the bubbles and the
// chimes are built from Ping, and Wave takes its pitch from PitchTrack. Randomness comes from the
// one Dice passed in, so adding, removing or reordering a draw changes what follows it. Levels are
// only relative within a sound.
constexpr float kHighestPartial = 18000;

template <class Choice>
Choice Choose(Settings& settings, const std::string& key, const std::map<std::string, Choice>& choices) {
  const std::string name = settings.Text(key);
  if (!choices.contains(name)) throw std::runtime_error("unknown " + key + " \"" + name + "\"");
  return choices.at(name);
}

// Its jump is rounded off over one frame on either side, which would otherwise alias.
float Saw(float phase, float step) {
  // This counts frames to the nearest jump. With a step of 0.01, phase 0.005 is half a frame away,
  // so the rounding is 0.25 and -0.99 becomes -0.74. At phase 0 the result is 0, the middle of the
  // jump.
  const float fromJump = std::min(phase, 1 - phase) / step;
  const float rounding = fromJump < 1 ? (1 - fromJump) * (1 - fromJump) : 0;
  return 2 * phase - 1 + (phase < 0.5f ? rounding : -rounding);
}

// Rounding down also brings negative phases into range: -0.25 becomes 0.75.
float Wrapped(float phase) { return phase - std::floor(phase); }

using Waveform = float (*)(float phase, float step);
// Each takes a phase from 0 to 1, and those that jump need the step as well. The triangle starts
// at 0 and peaks at a quarter turn, like the sine. The square is the difference of two saws half a
// turn apart: at 0.25 it is -0.5 - 0.5 = -1.
const std::map<std::string, Waveform> kWaveforms = {
    {"sine", [](float phase, float) { return std::sin(kTurn * phase); }},
    {"triangle", [](float phase, float) { return 4 * std::abs(Wrapped(phase - 0.25f) - 0.5f) - 1; }},
    {"saw", Saw},
    {"square", [](float phase, float step) { return Saw(phase, step) - Saw(Wrapped(phase + 0.5f), step); }},
};

// A colour is a sum of white noise below each of these frequencies, with equal power in each.
const std::map<std::string, std::vector<float>> kColours = {
    {"white", {20000}},
    {"pink", {60, 300, 1500, 7500}},
    {"brown", {80}},
};

Samples WhiteNoise(std::size_t frames, Dice& dice) {
  Samples noise(frames);
  for (float& sample : noise) sample = dice.Signed();
  return noise;
}

// A sine that dies away within `seconds`, while its pitch is multiplied by `bend`.
Samples Ping(float hz, float seconds, float bend) {
  constexpr float kOnsetSeconds = 0.0004f;
  // A partial that is too high comes out empty and adds no sound, where it might otherwise alias.
  Samples ping(hz < kHighestPartial ? Frames(seconds) : 0);
  Phase phase;
  for (std::size_t i = 0; i < ping.size(); ++i) {
    const float progress = Progress(i, ping.size());
    // The onset rises over 18 frames, and the limit holds it at 1 from there.
    const float onset = std::min(Progress(i, Frames(kOnsetSeconds)), 1.0f);
    ping[i] = onset * Decay(progress) * phase.NextSine(hz * std::lerp(1.0f, bend, progress));
  }
  return ping;
}

// A bubble rises in pitch as it nears the surface.
Samples Bubble(float hz, float seconds, Dice& dice) { return Ping(hz, seconds, dice.Between(1.6f, 3.2f)); }

Samples Chime(float hz, float seconds, Dice& dice) {
  Samples chime = Ping(hz, seconds, 1);
  // The overtone lies between the second and third harmonics, so it never fuses with the base as a
  // whole multiple would. It is half as loud and half as long.
  MixInto(chime, Ping(hz * dice.Between(2.3f, 2.9f), seconds / 2, 1), 0.5f);
  return chime;
}

Samples Tick(float hz, float seconds, Dice& dice) {
  constexpr float kResonance = 2;
  Samples tick = WhiteNoise(Frames(seconds), dice);
  Filter(tick, Pass::Band, {{hz}}, kResonance);
  for (std::size_t i = 0; i < tick.size(); ++i) tick[i] *= Decay(Progress(i, tick.size()));
  return tick;
}

using Grain = Samples (*)(float hz, float seconds, Dice& dice);
const std::map<std::string, Grain> kGrains = {{"bubbles", Bubble}, {"chimes", Chime}, {"ticks", Tick}};

}  // namespace

std::vector<float> PitchTrack(Settings& settings) {
  const Curve hz = settings.Pitches("hz");
  const auto vibrato = settings.Pair("vibrato");
  std::vector<float> track(Frames(settings.Number("length")));
  Phase swing;
  for (std::size_t i = 0; i < track.size(); ++i) {
    const float progress = Progress(i, track.size());
    track[i] = hz.PitchAt(progress);
    // An amount of 0.05 swings 440 Hz between 418 and 462.
    if (vibrato) track[i] *= 1 + vibrato->amount * swing.NextSine(vibrato->rate.PitchAt(progress));
  }
  return track;
}

Samples Wave(Settings& settings, Dice& /*dice*/) {
  const Waveform waveform = Choose(settings, "wave", kWaveforms);
  const auto fm = settings.Pair("fm");
  const std::vector<float> pitch = PitchTrack(settings);
  Samples sound(pitch.size());
  Phase carrier;
  Phase modulator;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    float phase = carrier.Next(pitch[i]);
    // The rate is a ratio to the pitch, so the timbre holds as the pitch moves: at 220 Hz, a rate
    // of 2 swings at 440. The amount is in radians, and dividing by a turn makes it a phase: 2
    // becomes about 0.32 turns. The sum can leave 0 to 1, so it is wrapped below.
    if (fm) phase += fm->amount / kTurn * modulator.NextSine(pitch[i] * fm->rate.PitchAt(Progress(i, sound.size())));
    sound[i] = waveform(Wrapped(phase), pitch[i] / kRate);
  }
  return sound;
}

Samples Noise(Settings& settings, Dice& dice) {
  Samples sound;
  for (const float corner : Choose(settings, "noise", kColours)) {
    Samples band = WhiteNoise(Frames(settings.Number("length")), dice);
    Smoother smoother(corner);
    for (float& sample : band) sample = smoother.Next(sample);
    // The gain brings the sum of squares of each band to 1, however much the smoother took away.
    // The sound is therefore quiet, and quieter the longer it is: one second of pink has a level
    // near sqrt(4 / 44100), or 0.01.
    MixInto(sound, band, 1 / std::sqrt(Energy(band)));
  }
  return sound;
}

Samples Ring(Settings& settings, Dice& dice) {
  // A real object's partials come in close pairs, which beat.
  constexpr float kSplit = 0.006f;
  const Curve partials = settings.Pitches("ring");
  const float seconds = settings.Number("length");
  Samples sound;
  for (const float hz : partials.points) {
    // The first partial sets the scale, so the order of the list matters. One at four times its
    // frequency lives half as long and is weakened by sqrt(0.5), about 0.71.
    const float life = std::sqrt(partials.points.front() / hz);
    const float strength = dice.Between(0.6f, 1) * std::sqrt(life);
    MixInto(sound, Ping(hz, seconds * life, 1), strength);
    // At 1000 Hz the twin is up to 6 Hz off, giving up to 6 beats a second. At half the strength
    // it can't cancel its partner entirely.
    MixInto(sound, Ping(hz * (1 + kSplit * dice.Signed()), seconds * life, 1), strength / 2);
  }
  return sound;
}

Samples Scatter(Settings& settings, Dice& dice) {
  const Grain grain = Choose(settings, "scatter", kGrains);
  const Curve rate = settings.Pitches("rate");
  const Curve range = settings.Pitches("hz");
  const float seconds = settings.Number("grain");
  const std::size_t frames = Frames(settings.Number("length"));
  Samples sound;
  for (std::size_t i = 0; i < frames;) {
    // The draws are separate statements because the order in which arguments are evaluated isn't
    // fixed, and the same name has to give the same sound.
    const float hz = range.PitchAt(dice.Between(0, 1));
    const float life = seconds * dice.Between(0.6f, 1.4f);
    const float strength = dice.Between(0.25f, 1);
    MixInto(sound, grain(hz, life, dice), strength, i);
    // The random factor averages 1, so events come at about `rate` a second: at 20, the gaps run
    // from 0.005 to 0.095 seconds. The added frame keeps the loop moving when a gap rounds to 0.
    i += 1 + Frames(dice.Between(0.1f, 1.9f) / rate.PitchAt(Progress(i, frames)));
  }
  return sound;
}
