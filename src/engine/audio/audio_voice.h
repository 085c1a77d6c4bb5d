// One channel of the mix, which plays one clip at a time.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

// A voice keeps its own time, so the game takes the same course with or without a sound device.
class AudioVoice : public Component {
 public:
  // The volume of the whole mix.
  static inline float listenerVolume = 1;

  const AudioClip* clip = nullptr;  // read by Play
  float volume = 1;
  float pitch = 1;
  bool loop = false;

  // Starts the clip from its beginning, after `delay` seconds that no time scale stretches.
  void Play(float delay = 0);
  void Stop();

  // A voice that waits for its start counts as playing.
  bool IsPlaying() const { return playing_ != nullptr; }

  void OnCreate() override;
  void OnDisabled() override { Stop(); }

 private:
  friend class Mixer;

  const AudioClip* playing_ = nullptr;
  float delay_ = 0;
  float elapsed_ = 0;
  bool sounding_ = false;
};
