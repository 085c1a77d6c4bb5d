// A sound file for tests that must not depend on the game's own clips.
#pragma once

#include <filesystem>
#include <sndfile.hh>
#include <vector>

// Writes a quarter of a second into the folder, and gives the file's path.
inline std::filesystem::path WriteSilence(const std::filesystem::path& folder) {
  constexpr int kRate = 8000;
  const std::vector<short> samples(kRate / 4);
  const std::filesystem::path file = folder / "silence.wav";
  SndfileHandle(file.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kRate)
      .write(samples.data(), std::ssize(samples));
  return file;
}
