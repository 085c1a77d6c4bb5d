// The OpenAL side of sound: a device, a source for each voice and a buffer for each clip.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/audio_voice.h"

class SoundCard {
 public:
  // Null when there is no such device.
  static std::unique_ptr<SoundCard> OpenDevice();
  static std::unique_ptr<SoundCard> OpenLoopback();

  SoundCard(ALCdevice* device, ALCcontext* context, bool loopback);
  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;
  ~SoundCard();

  // Takes over the voice's volume, pitch and loop flag.
  void Adjust(const AudioVoice& voice);
  void Start(const AudioVoice& voice, const AudioClip& clip);
  void Release(const AudioVoice& voice);

  // A loopback mixes that many seconds; a real device keeps its own time.
  void Update(float volume, float seconds);
  void SetPaused(bool paused);
  std::vector<float> TakeMix() { return std::exchange(mix_, {}); }

  // The clips whose samples the card holds.
  std::vector<const AudioClip*> HeldClips() const;

 private:
  struct Source {
    ALuint id = 0;
    const AudioClip* clip = nullptr;
  };

  Source& SourceOf(const AudioVoice& voice);
  ALuint BufferOf(const AudioClip& clip);

  ALCdevice* device_;
  ALCcontext* context_;
  bool loopback_;
  std::unordered_map<const AudioVoice*, Source> sources_;
  std::unordered_map<const AudioClip*, ALuint> buffers_;
  std::vector<float> mix_;
  double framesOwed_ = 0;
};
