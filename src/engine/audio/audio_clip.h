// A baked sound. Its samples are read when it is first played.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class AudioClip {
 public:
  struct Samples {
    int channels = 1;
    int rate = 1;
    std::vector<std::int16_t> values;  // the channels in turn
  };

  // Null when there is no clip of that name. A clip lasts as long as the program.
  static const AudioClip* Find(std::string_view name);
  static std::vector<const AudioClip*> All();

  explicit AudioClip(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& File() const { return file_; }
  std::string Name() const { return file_.stem().string(); }
  float Duration() const;
  Samples Read() const;

 private:
  std::filesystem::path file_;
  mutable float duration_ = -1;
};
