// A voice as pulses of the vocal cords and breath, sent through the resonances of a mouth.
#include <array>
#include <cmath>
#include <map>

#include "bake/sounds/filters.h"
#include "bake/sounds/sources.h"

namespace {

// Builds a voice in stages that each work on the whole sound. Cords turns the pitch track into
// pulses, Throat blends in breath, and Resonate then runs once for each formant, each pass
// filtering the result of the one before. FormantTracks gives the resonances their course through
// the vowels. Lists of formants and bandwidths are matched by position, the vowel's own three
// first.
constexpr std::size_t kFormants = 7;
constexpr std::size_t kVowelFormants = 3;

// In a man's mouth. The upper formants are the same for every vowel.
const std::map<char, std::array<float, kVowelFormants>> kVowels = {
    {'a', {760, 1180, 2500}}, {'A', {680, 1680, 2450}}, {'e', {520, 1820, 2500}},
    {'i', {300, 2200, 2950}}, {'o', {520, 860, 2450}},  {'u', {330, 820, 2300}},
    {'@', {560, 1300, 2450}}, {'r', {460, 1250, 1650}}, {'m', {250, 1100, 2200}},
};
constexpr std::array<float, kFormants - kVowelFormants> kUpperFormants = {3400, 4400, 5500, 6600};
constexpr std::array<float, kFormants> kBandwidths = {90, 110, 160, 250, 320, 450, 600};

std::array<Curve, kFormants> FormantTracks(const std::string& vowels, float size) {
  // An empty text would leave curves without points, and the size divides the frequencies below.
  if (vowels.empty() || size <= 0) throw std::runtime_error("a throat needs vowels and a size");
  std::array<Curve, kFormants> tracks;
  for (const char vowel : vowels) {
    if (!kVowels.contains(vowel)) throw std::runtime_error(std::string("unknown vowel ") + vowel);
    for (std::size_t i = 0; i < kFormants; ++i) {
      const float hz = i < kVowelFormants ? kVowels.at(vowel)[i] : kUpperFormants[i - kVowelFormants];
      // A larger size lowers the formants: at 2, the 760 of 'a' becomes 380. Vowels are evenly
      // spaced over the sound, so "aao" holds 'a' for the first half and glides to 'o' in the
      // second.
      tracks[i].points.push_back(hz / size);
    }
  }
  return tracks;
}

// In a rough voice the pulses are uneven, and every other one is weak, which is heard as a growl an octave down.
Samples Cords(const std::vector<float>& pitch, const Curve& roughness, Dice& dice) {
  constexpr float kOpenShare = 0.6f;
  constexpr float kWaverHz = 18;
  constexpr float kWaver = 0.02f;
  constexpr float kJitter = 0.16f;
  Samples pulses(pitch.size());
  Drift waver(dice);
  float phase = 0;
  float haste = 1;
  float strength = 1;
  bool weak = false;
  for (std::size_t i = 0; i < pulses.size(); ++i) {
    phase += pitch[i] * haste * (1 + kWaver * waver.Next(kWaverHz)) / kRate;
    if (phase >= 1) {
      const float rough = roughness.At(Progress(i, pulses.size()));
      // Subtracting 1 rather than starting from 0 keeps the part of a turn already run, so the
      // pitch stays true. Haste and strength change only here, so each pulse keeps its own
      // throughout.
      phase -= 1;
      weak = !weak;
      haste = 1 + kJitter * rough * dice.Signed();
      // At full roughness a weak pulse has a strength of 0 to 0.6 and the others 0.7 to 1. At
      // none, all have 1.
      strength = 1 - rough * (weak ? dice.Between(0.4f, 1) : dice.Between(0, 0.3f));
    }
    const float open = phase / kOpenShare;
    // The pulse climbs to 1/3 at a third of the open time, crosses zero at two thirds and falls to
    // -1 before it snaps shut. Its two halves cancel, so it adds no constant offset.
    pulses[i] = open < 1 ? strength * open * (2 - 3 * open) : 0;
  }
  return pulses;
}

void Resonate(Samples& sound, const Curve& formant, float bandwidth) {
  // A wider band gives a smaller radius and a faster decay; 90 Hz gives about 0.994. It has to
  // stay below 1, or the ringing would grow.
  const double radius = std::exp(-kTurn / 2 * bandwidth / kRate);
  double last = 0;
  double beforeLast = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double pull = 2 * radius * std::cos(kTurn * formant.At(Progress(i, sound.size())) / kRate);
    // The first factor lets a steady input through unchanged, so passes in a row don't alter the
    // level of the lowest frequencies.
    const double next = (1 - pull + radius * radius) * sound[i] + pull * last - radius * radius * beforeLast;
    beforeLast = last;
    last = next;
    sound[i] = static_cast<float>(next);
  }
}

}  // namespace

Samples Throat(Settings& settings, Dice& dice) {
  constexpr float kLowestBreath = 450;
  constexpr float kPresenceHz = 2500;
  constexpr float kPresence = 4;
  const auto formants = FormantTracks(settings.Text("throat"), settings.Number("size", 1));
  const Curve breath = settings.Numbers("breath", 0.1f);
  Samples sound = Cords(PitchTrack(settings), settings.Numbers("rough", 0.08f), dice);
  Smoother rumble(kLowestBreath);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const float air = dice.Signed();
    // Taking the smoothed air from the air leaves the hiss without its rumble. A breath of 0 is
    // all cords, and 1 is all air.
    sound[i] = std::lerp(sound[i], air - rumble.Next(air), breath.At(Progress(i, sound.size())));
  }
  // Open cords damp the mouth.
  const float damping = 1 + breath.At(0.5f);
  for (std::size_t i = 0; i < kFormants; ++i) Resonate(sound, formants[i], kBandwidths[i] * damping);
  Brighten(sound, kPresenceHz, kPresence);
  return sound;
}
