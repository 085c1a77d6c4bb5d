// A sound is a source and what is done to it. One kind of source is layers, each of which is a sound in turn.
#include "bake/sounds/recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/sounds/filters.h"
#include "bake/sounds/mastering.h"
#include "bake/sounds/sources.h"

namespace {

// The stretches over which a layer's gain and a clip's level are measured.
constexpr float kLayerSeconds = 0.03f;
constexpr float kLevelSeconds = 0.1f;

constexpr float kUsualAttack = 0.0005f;
constexpr float kShortestFade = 0.004f;
constexpr float kLowestHz = 30;

struct Source {
  const char* key;
  Samples (*make)(Settings&, Dice&);
  // True where the source brings its own ending, so that ApplyEnvelope adds no decay unless the
  // recipe asks for an attack or a hold.
  bool endsByItself;
};

// The order matters: Render takes the first of these keys that the recipe has.
constexpr Source kSources[] = {
    {"wave", Wave, false}, {"noise", Noise, false}, {"scatter", Scatter, false}, {"throat", Throat, false},
    {"ring", Ring, true},  {"say", Speech, true},   {"notes", Phrase, true},
};

constexpr std::pair<const char*, Pass> kFilters[] = {
    {"highpass", Pass::High}, {"bandpass", Pass::Band}, {"lowpass", Pass::Low}};

// Declared early because layers are sounds themselves: Render calls MixLayers, which comes back
// here through AddLayer.
Samples Render(Settings& settings, const std::string& seed);

void AddLayer(Samples& mix, const Json& layer, const std::string& seed) {
  Settings settings(layer);
  const Curve starts = settings.Numbers("at", 0);
  const Curve gains = settings.Numbers("gain", 0);
  const std::size_t times = starts.points.size();
  for (std::size_t i = 0; i < times; ++i) {
    const Samples sound = Render(settings, fmt::format("{} {}", seed, i));
    // Spreads the gains over the repeats: three times read the curve at 0, 0.5 and 1. The lower
    // bound of 1 avoids dividing by zero when there is a single time.
    const float gain = FromDecibels(gains.At(Progress(i, std::max<std::size_t>(times - 1, 1))));
    // Dividing by the loudness first makes the gain mean the same for every source, however loud
    // it came out.
    MixInto(mix, sound, gain / Loudest(sound, kLayerSeconds), Frames(starts.points[i]));
  }
  settings.RejectUnread();
}

Samples MixLayers(const Json& layers, const std::string& seed) {
  Samples mix;
  for (const auto& layer : layers.items()) {
    Within(layer.key(), [&] { AddLayer(mix, layer.value(), seed + '.' + layer.key()); });
  }
  return mix;
}

void FadeOut(Samples& sound) {
  const std::size_t frames = std::min(Frames(kShortestFade), sound.size());
  // Counts back from the end, so the very last sample is multiplied by 0 and the sound stops
  // without a click. Sounds shorter than the fade are faded over their whole length.
  for (std::size_t i = 0; i < frames; ++i) sound[sound.size() - 1 - i] *= Progress(i, frames);
}

void ApplyEnvelope(Samples& sound, Settings& settings, bool endsByItself) {
  if (settings.Has("shape")) {
    const Curve shape = settings.Numbers("shape");
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] *= shape.At(Progress(i, sound.size()));
  } else if (!endsByItself || settings.Has("attack") || settings.Has("hold")) {
    const std::size_t attack = Frames(settings.Number("attack", kUsualAttack));
    const std::size_t fall = attack + Frames(settings.Number("hold", 0));
    for (std::size_t i = 0; i < sound.size(); ++i) {
      // With an attack of 10 frames, a hold of 20 and a sound of 130, it rises over 10, stays full
      // for 20 and decays over the last 100. A sound that ends before the fall does not reach the
      // subtractions, which would wrap.
      sound[i] *= i < attack ? Progress(i, attack) : i < fall ? 1 : Decay(Progress(i - fall, sound.size() - fall));
    }
  }
}

// `swing` gives the next value between -1 and 1 for a rate.
void Waver(Samples& sound, const Modulation& modulation, auto&& swing) {
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const float open = (1 + swing(modulation.rate.PitchAt(Progress(i, sound.size())))) / 2;
    // An amount of 0 changes nothing, and 1 lets the dips reach silence. A swing of 0 gives 0.25
    // when squared, so an amount of 0.5 makes it 0.625.
    sound[i] *= std::lerp(1.0f, open * open, modulation.amount);
  }
}

// The length is set first, since the envelope is spread over it. Drive follows the envelope, so
// loud moments saturate more than the dying end, and the fade comes last to bring whatever is left
// to zero.
void Shape(Samples& sound, Settings& settings, Dice& dice, bool endsByItself) {
  if (settings.Has("length")) sound.resize(Frames(settings.Number("length")));
  for (const auto& [key, pass] : kFilters) {
    if (settings.Has(key)) Filter(sound, pass, settings.Pitches(key), settings.Number("q", kNoResonance));
  }
  ApplyEnvelope(sound, settings, endsByItself);
  if (const auto tremolo = settings.Pair("tremolo")) {
    Waver(sound, *tremolo, [phase = Phase()](float hz) mutable { return phase.NextSine(hz); });
  }
  if (const auto flutter = settings.Pair("flutter")) {
    Waver(sound, *flutter, [drift = Drift(dice)](float hz) mutable { return drift.Next(hz); });
  }
  if (settings.Has("drive")) Drive(sound, settings.Number("drive"));
  FadeOut(sound);
}

// Runs after the fade in Shape, so that echoes and reverberation ring on past the sound's end.
// Speed goes first and leaves the echo's timing alone, and the reverberation then takes in the
// repeats as well.
void Place(Samples& sound, Settings& settings) {
  if (settings.Has("speed")) sound = AtSpeed(sound, settings.Pitches("speed"));
  if (const auto echo = settings.Pair("echo")) Echo(sound, echo->rate.At(0), echo->amount);
  if (const auto reverb = settings.Pair("reverb")) {
    MixInto(sound, Reverberation(sound, reverb->rate.At(0)), FromDecibels(reverb->amount));
  }
}

Samples Render(Settings& settings, const std::string& seed) {
  Dice dice(seed);
  const auto source = std::ranges::find_if(kSources, [&](const Source& each) { return settings.Has(each.key); });
  const bool layered = settings.Has("layers");
  if (!layered && source == std::end(kSources)) throw std::runtime_error("it has no source");
  Samples sound = layered ? MixLayers(settings.Value("layers"), seed) : source->make(settings, dice);
  // A layered sound may have no source at all, so `layered` must be tested before `source` is
  // followed.
  Shape(sound, settings, dice, layered || source->endsByItself);
  Place(sound, settings);
  return sound;
}

}  // namespace

std::string BakeRecipe(const std::string& name, const Json& recipe) {
  return Within(name, [&] {
    Settings settings(recipe);
    Samples sound = Render(settings, name);
    Filter(sound, Pass::High, {{kLowestHz}});
    if (settings.Has("loop")) {
      CrossfadeLoop(sound, Frames(settings.Number("loop")));
    } else {
      // Trimming may cut into sound that is still ringing, hence a second fade. A loop gets
      // neither, as a fade would open a gap at its seam.
      TrimTail(sound);
      FadeOut(sound);
    }
    const float level = settings.Number("level");
    // Has to wait until every setting has been read, the level included.
    settings.RejectUnread();
    return Master({sound}, level, kLevelSeconds);
  });
}
