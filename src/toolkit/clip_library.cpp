// Looks the clips up among the baked sounds.
#include "toolkit/clip_library.h"

#include "engine/audio/audio_clip.h"

// Out of line, so that the long list of members is compiled once.
ClipLibrary::ClipLibrary() = default;
ClipLibrary::~ClipLibrary() = default;

std::vector<std::string_view> ClipLibrary::ClipNames() { return ClipLibrary().names_; }

const AudioClip* ClipLibrary::Named(std::string_view name) {
  names_.push_back(name);
  return AudioClip::Find(name);
}
