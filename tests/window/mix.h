// What a program plays, as the sound library's file driver writes it: the mix, on the wall clock.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Mix {
 public:
  // Settings for the environment of a program, which make it write its sound into `folder`.
  explicit Mix(const std::filesystem::path& folder);

  std::vector<std::string> Environment() const;

  // The root mean square of the last `seconds` that have been written, from 0 for silence to 1. Zero before any.
  float RecentLoudness(float seconds) const;

 private:
  std::vector<float> LastSamples(std::size_t count) const;

  std::filesystem::path settings_;
  std::filesystem::path output_;
};
