// Keeps the voices' time, and has the sound card play them.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_voice.h"
#include "engine/scene/registry.h"

class SoundCard;

enum class AudioOutput {
  None,
  Device,    // falls back to None, with a line in the log
  Loopback,  // mixes into memory, in step with the game's clock
};

class Mixer {
 public:
  explicit Mixer(AudioOutput output);
  ~Mixer();

  void Update(float seconds);

  // Holds all sound, as while the app is in the background.
  void SetPaused(bool paused);

  // What the loopback has mixed since the last call: left and right in turn at 44.1 kHz, with no limiter.
  std::vector<float> TakeMix();

  // The clips whose samples are in memory: every short one once played, and a long one only while a voice plays it.
  std::vector<const AudioClip*> HeldClips() const;

 private:
  friend class AudioVoice;

  void Advance(AudioVoice& voice, float seconds);
  void Silence(AudioVoice& voice);

  Registry<AudioVoice> voices_;
  std::unique_ptr<SoundCard> card_;
};
