// Shorthands for playing the sounds of the library.
#pragma once

#include "toolkit/jx_audio.h"

// Plays a clip or a group of the library, as in PlaySound(&JxAudio::splats). The options are those of JxAudio::Play.
template <class Sound, class... Options>
Ref<AudioVoice> PlaySound(Sound ClipLibrary::*sound, Options... options) {
  JxAudio& audio = *JxAudio::instance;
  return audio.Play(audio.*sound, options...);
}

inline Ref<AudioVoice> LoopSound(ClipLibrary::Clip ClipLibrary::*clip, float delay = 0) {
  return PlaySound(clip, 1.0f, 0.0f, delay, true);
}

// Gives the voice, if there is one, back to the pool.
inline void StopSound(Ref<AudioVoice>& voice) {
  if (voice) voice->Stop();
  voice = nullptr;
}
