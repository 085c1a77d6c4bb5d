// Fades the blur, the old television and the rain in and out.
#include "definitions/save_data.h"
#include "shell/game.h"
#include "toolkit/jx_audio.h"
#include "toolkit/numbers.h"

namespace {

// Rain and the old television are each driven by a level and a signed direction: starting one sets
// the direction to 1, ending it sets -1, and the matching Check method moves the level by the time
// passed, clamped to 0 to 1. The blur works the same way but keeps its level in blurT instead of
// in the filter. A filter whose level has faded to zero is switched off. SetUpFilters has to run
// first, as the other methods use the pointers it stores.
constexpr float kFullBlur = 3;

// Shares of the whole fade that pass in a second.
constexpr float kOldTvRate = 0.7f;
// Rain needs 1 / 0.2 = 5 seconds to reach full strength, the old television about 1.4.
constexpr float kRainRate = 0.2f;

// A camera without such a filter yields null, which is passed on to the caller.
template <class Filter>
Filter* SwitchedOff(const Camera& camera) {
  Filter* filter = camera.Object().GetInChildren<Filter>();
  if (filter) filter->SetEnabled(false);
  return filter;
}

}  // namespace

void Game::SetUpFilters() {
  // The two blurs are told apart only by their order on the camera, and at() throws if there are
  // fewer than two.
  const std::vector<BlurFilter*> blurs = maincam->Object().GetAll<BlurFilter>();
  gaus1 = blurs.at(0);
  gaus2 = blurs.at(1);
  tv80 = &maincam->Object().Require<Tv80Filter>();
  brightConSat = SwitchedOff<BrightnessContrastFilter>(*maincam);
  rgb = SwitchedOff<RgbFilter>(*maincam);
  rain = SwitchedOff<RainFilter>(*maincam);

  tv_old = SwitchedOff<OldTvFilter>(*camNoEffects);
  noeffects_arcade2 = SwitchedOff<ArcadeTvFilter>(*camNoEffects);
  iris = &camNoEffects->Object().Require<IrisFilter>();
}

void Game::BlurIn() {
  blurd = 1;
  CheckBlur();
}

void Game::BlurOut() {
  blurd = -1;
  CheckBlur();
}

void Game::CheckBlur() {
  blurT = G::Saturate(blurT + blurd * Time::Delta());
  for (const Ref<BlurFilter>& blur : {gaus1, gaus2}) {
    blur->SetEnabled(blurT > 0);
    blur->Size = kFullBlur * blurT;
  }
}

void Game::FadeInOldTV() {
  tv_old->Fade = 0;
  tv_old->SetEnabled(true);
  oldtvfade_d = 1;
}

void Game::FadeOutOldTV() { oldtvfade_d = -1; }

void Game::CheckOldTV() {
  if (!tv_old->Enabled()) return;
  tv_old->Fade = G::Saturate(tv_old->Fade + oldtvfade_d * kOldTvRate * Time::Delta());
  // The direction is tested too, because a fade-in also starts at 0 and must not be switched off
  // there.
  if (tv_old->Fade == 0 && oldtvfade_d < 0) tv_old->SetEnabled(false);
}

// With the weather off there is no storm at all: no rain, and no thunder either.
void Game::BeginRain() {
  if (!WeatherIsOn()) return;
  JxAudio& audio = *JxAudio::instance;
  audio.Play(audio.thunder);

  // A storm called back while the last one is still fading keeps its running loop, so two loops
  // never overlap.
  if (!rainloop) rainloop = audio.Play(audio.rain, 0, 0, 0, true);
  rain->SetEnabled(true);
  raind = 1;
}

void Game::EndRain() { raind = -1; }

void Game::EndWeatherEffectsAndStuff() { EndRain(); }

void Game::CheckRain() {
  if (!rain->Enabled()) return;
  rain->Intensity = G::Saturate(rain->Intensity + raind * kRainRate * Time::Delta());
  if (rainloop) rainloop->volume = rain->Intensity;
  if (rain->Intensity == 0 && raind <= 0) StopRain();
}

// Cuts the rain at once, whereas EndRain lets it fade. Clearing rainloop makes the next BeginRain
// start a new loop.
void Game::StopRain() {
  rain->SetEnabled(false);
  rain->Intensity = 0;
  if (rainloop) rainloop->Stop();
  rainloop = nullptr;
}

bool Game::WeatherIsOn() const { return saveData_->BoolValue(SaveData::EBoolValue::WeatherEffects).value_or(false); }
