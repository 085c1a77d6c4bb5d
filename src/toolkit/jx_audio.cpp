// Shares the effect voices out, and keeps the music going.
#include "toolkit/jx_audio.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "toolkit/collections.h"
#include "toolkit/random_draws.h"

namespace {

// Gives pitches from 0.95 to 1.05.
constexpr float kShotgunPitchSpread = 0.05f;

// False while the last play still blocks this one. Otherwise the block starts anew.
bool Admit(JxAudio::ClipData& data) {
  if (data.nextPlayClip >= Time::Now()) return false;
  // With the default delay, a play at 10 seconds blocks others up to and including 10.05.
  data.nextPlayClip = Time::Now() + data.delayBetweenClips;
  return true;
}

// While game time stands still a wait would never end, so there is none.
float RealSeconds(float gameSeconds) {
  // At half speed, one second of game time is two real seconds.
  const float seconds = Time::scale > 0 ? gameSeconds / Time::scale : 0;
  return seconds < kTiny ? 0 : seconds;
}

// Replaces the pitch that Play worked out, including its random spread. A refused play passes
// through as null.
Ref<AudioVoice> AtPitch(Ref<AudioVoice> voice, float pitch) {
  if (voice) voice->pitch = pitch;
  return voice;
}

}  // namespace

void JxAudio::OnCreate() {
  Comp::OnCreate();
  CheckInit();
}

void JxAudio::CheckInit() {
  // The flag goes up first, so the setup runs once even if someone calls this ahead of OnCreate.
  if (std::exchange(inited_, true)) return;
  instance = this;

  container = &SceneObject::Create("voices");
  container->SetParent(&Object());
  audTrack = &container->Add<AudioVoice>();
  for (Ref<AudioVoice>& voice : soundEffectAuds) voice = &container->Add<AudioVoice>();

  namedClips = {
      {"landmine1", landmine1}, {"grenade1", grenade1}, {"grenade2", grenade2},
      {"scare1", scare1},       {"bubbler3", bubbler3},
  };
  for (const Clip clip : {shotgun1, shotgunpump1}) GetClipData(clip).pitchMod = kShotgunPitchSpread;
}

Ref<AudioVoice> JxAudio::Play(Clip clip, float vol, float pitchMod, float delay, bool loop) {
  // Comes before Admit, so a play that is switched off or has no clip does not start a block.
  if (!soundfxEnabled || !clip) return nullptr;
  ClipData& data = GetClipData(clip);
  // The block starts here even if no voice turns out to be free below.
  if (!Admit(data)) return nullptr;
  AudioVoice* voice = TakeFreeVoice();
  if (!voice) return nullptr;

  voice->clip = clip;
  voice->volume = vol;
  // `data.pitchMod` is the width of the random spread here; for a group it arrives already added
  // to `pitchMod`.
  voice->pitch = 1 + G::RandomRange(-data.pitchMod, data.pitchMod) + pitchMod;
  voice->loop = loop;
  voice->Play(RealSeconds(delay));
  // Stopped voices may still be listed from an earlier loop, hence the check for duplicates.
  if (loop && !G::Has(loops, voice)) loops.emplace_back(voice);
  return voice;
}

Ref<AudioVoice> JxAudio::Play(const ClipGroup& clips, float vol, float pitchMod, float delay) {
  if (!soundfxEnabled) return nullptr;
  ClipData& data = GetClipData(clips);
  // The group has a block of its own, and the chosen clip must then pass its own block as well.
  // The result can be null although the group was admitted.
  if (!Admit(data)) return nullptr;
  return Play(G::RandomElement(clips), vol, data.pitchMod + pitchMod, delay);
}

Ref<AudioVoice> JxAudio::Play(std::string_view name, float vol, float pitchMod, float delay) {
  if (name.empty()) return nullptr;
  if (const auto entry = namedClips.find(name); entry != namedClips.end()) {
    const auto* clip = std::get_if<Clip>(&entry->second);
    const auto* group = std::get_if<const ClipGroup*>(&entry->second);
    // An entry that holds null falls through to the warning, just like an unknown name.
    if (clip && *clip) return Play(*clip, vol, pitchMod, delay);
    if (group && *group) return Play(**group, vol, pitchMod, delay);
  }
  Log::Print(fmt::format("warn: AudioClip not found {}", name));
  return nullptr;
}

Ref<AudioVoice> JxAudio::PlayForcedPitch(Clip clip, float vol, float pitch, float delay) {
  return AtPitch(Play(clip, vol, 0, delay), pitch);
}

Ref<AudioVoice> JxAudio::PlayForcedPitch(std::string_view name, float vol, float pitch, float delay) {
  return AtPitch(Play(name, vol, 0, delay), pitch);
}

AudioVoice* JxAudio::TakeFreeVoice() {
  for (int tried = 0; tried < numAuds; ++tried) {
    // The search starts behind the voice handed out last and wraps around. With the cursor at 30
    // and voices 30 and 31 busy, it tries 0 next. When all 32 are busy the new sound is dropped,
    // and no playing sound is cut off.
    const int index = (currSoundEffectAud + tried) % numAuds;
    if (soundEffectAuds[index]->IsPlaying()) continue;
    currSoundEffectAud = (index + 1) % numAuds;
    return soundEffectAuds[index];
  }
  return nullptr;
}

void JxAudio::Stop(Clip clip) {
  for (const Ref<AudioVoice>& voice : loops) {
    // A listed voice may have gone back to the pool and now play a single sound, so its `loop`
    // flag is checked again.
    if (voice->loop && voice->clip == clip) voice->Stop();
  }
}

void JxAudio::StopLoops() {
  for (const Ref<AudioVoice>& voice : loops) {
    if (voice->loop) voice->Stop();
  }
  loops.clear();
}

void JxAudio::PlayTrack(Clip newTrack) {
  // Noted even while music is off, so that ToggleMusic can start the track later.
  prevTrack = newTrack;
  if (!musicEnabled || !newTrack || audTrack->clip == newTrack) return;
  audTrack->Stop();
  audTrack->clip = newTrack;
  audTrack->loop = true;
  audTrack->Play();
}

void JxAudio::StopTrack() {
  if (audTrack) audTrack->Stop();
}

void JxAudio::ToggleMusic(bool on) {
  musicEnabled = on;
  if (!on) {
    StopTrack();
  } else if (audTrack) {
    // StopTrack leaves the clip in place, and PlayTrack ignores a clip that is already set.
    // Clearing it lets the track start over.
    audTrack->clip = nullptr;
    PlayTrack(prevTrack);
  }
}
