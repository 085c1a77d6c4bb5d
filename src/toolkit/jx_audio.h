// The audio manager: the one place that plays sounds and music.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio/audio_voice.h"
#include "toolkit/clip_library.h"
#include "toolkit/comp.h"

// Every play returns the voice that it started, or null. The voice goes back to the pool when the sound ends or is
// stopped, and is the caller's no longer.
class JxAudio : public Comp, public ClipLibrary {
 public:
  // Keeps a burst of equal sounds from taking the whole pool.
  struct ClipData {
    float delayBetweenClips = 0.05f;
    float pitchMod = 0;      // a random spread for a clip, a fixed offset for a group
    float nextPlayClip = 0;  // it is refused until the clock has passed this
  };

  static constexpr int numAuds = 32;
  static inline Ref<JxAudio> instance;

  Ref<SceneObject> container;
  Ref<AudioVoice> audTrack;
  std::array<Ref<AudioVoice>, numAuds> soundEffectAuds;
  int currSoundEffectAud = 0;
  std::vector<Ref<AudioVoice>> loops;
  std::map<std::string, std::variant<Clip, const ClipGroup*>, std::less<>> namedClips;
  Clip prevTrack = nullptr;
  bool musicEnabled = true;
  bool soundfxEnabled = true;

  // `pitchMod` is added to the normal pitch of 1, and `delay` is game time.
  Ref<AudioVoice> Play(Clip clip, float vol = 1, float pitchMod = 0, float delay = 0, bool loop = false);
  Ref<AudioVoice> Play(const ClipGroup& clips, float vol = 1, float pitchMod = 0, float delay = 0);
  Ref<AudioVoice> Play(std::string_view name, float vol = 1, float pitchMod = 0, float delay = 0);

  Ref<AudioVoice> PlayForcedPitch(Clip clip, float vol, float pitch, float delay = 0);
  Ref<AudioVoice> PlayForcedPitch(std::string_view name, float vol, float pitch, float delay = 0);

  // These stop looping voices only.
  void Stop(Clip clip);
  void StopLoops();

  // The track that is on already is not started again.
  void PlayTrack(Clip newTrack);
  void StopTrack();

  void ToggleMusic(bool on);
  void ToggleSoundFX(bool on) { soundfxEnabled = on; }

  ClipData& GetClipData(Clip clip) { return clipData_[clip]; }
  ClipData& GetClipData(const ClipGroup& clips) { return clipData_[&clips]; }

  void CheckInit();
  void OnCreate() override;

 private:
  AudioVoice* TakeFreeVoice();

  std::map<const void*, ClipData> clipData_;
  bool inited_ = false;
};
