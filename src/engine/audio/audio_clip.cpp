// Finds the baked clips, and reads their samples.
#include "engine/audio/audio_clip.h"

#include <sndfile.hh>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace {

// Lists the .wav files of the sounds folder once, on the first call to Find or All, under their
// names without the extension. The table never changes afterwards, so pointers into it stay valid.
// Duration is measured once and remembered, while Read opens the file anew each time.
Assets::Table<AudioClip> FindClips() {
  Assets::Table<AudioClip> clips;
  std::error_code noSuchFolder;
  // The error code makes a missing folder yield no clips instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(Assets::Folder() / "sounds", noSuchFolder)) {
    if (entry.path().extension() == ".wav") clips.try_emplace(entry.path().stem(), entry.path());
  }
  return clips;
}

const Assets::Table<AudioClip>& Clips() {
  static const Assets::Table<AudioClip> clips = FindClips();
  return clips;
}

}  // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
  const auto found = Clips().find(name);
  return found == Clips().end() ? nullptr : &found->second;
}

std::vector<const AudioClip*> AudioClip::All() {
  std::vector<const AudioClip*> all;
  for (const auto& entry : Clips()) all.push_back(&entry.second);
  return all;
}

float AudioClip::Duration() const {
  // Negative means not measured yet. An unreadable file is remembered as 0 seconds, and 88200
  // frames at 44100 Hz make 2.
  if (duration_ < 0) {
    const SndfileHandle sound(file_.c_str());
    duration_ = sound.error() ? 0 : static_cast<float>(sound.frames()) / static_cast<float>(sound.samplerate());
  }
  return duration_;
}

AudioClip::Samples AudioClip::Read() const {
  SndfileHandle sound(file_.c_str());
  if (sound.error()) {
    Log::Error("cannot read " + file_.string());
    return {};
  }
  Samples samples{sound.channels(), sound.samplerate(), std::vector<std::int16_t>(sound.frames() * sound.channels())};
  sound.readf(samples.values.data(), sound.frames());
  return samples;
}
