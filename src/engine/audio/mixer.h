// Keeps the voices' time, and sounds them through OpenAL.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_voice.h"
#include "engine/scene/registry.h"

enum class AudioOutput {
  None,
  Device,    // falls back to None, with a line in the log
  Loopback,  // mixes into memory, in step with the game's clock
};

class Mixer {
 public:
  static constexpr int kSampleRate = 44100;

  explicit Mixer(AudioOutput output);
  ~Mixer();

  void Update(float seconds);

  // Holds all sound, as while the app is in the background.
  void SetPaused(bool paused);

  // What the loopback has mixed since the last call: left and right in turn, unlimited.
  std::vector<float> TakeMix();

 private:
  friend class AudioVoice;
  class Output;

  static Mixer& Current();
  void Silence(AudioVoice& voice);

  Registry<AudioVoice> voices_;
  std::unique_ptr<Output> output_;
};
