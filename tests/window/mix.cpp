// Reads the sound file that the program's mix goes to.
#include "window/mix.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <span>

namespace {

// Fixed in the settings, so that the file needs no reading of its header beyond the start of its samples.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr std::string_view kDataChunk = "data";
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kLongestHeader = 256;

float RootMeanSquare(std::span<const float> samples) {
  if (samples.empty()) return 0;
  const double sum = std::transform_reduce(samples.begin(), samples.end(), 0.0, std::plus<>(),
                                           [](float sample) { return double(sample) * sample; });
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace

Mix::Mix(const std::filesystem::path& folder) : settings_(folder / "sound.conf"), output_(folder / "mix.wav") {
  std::filesystem::create_directories(folder);
  std::ofstream(settings_) << "[general]\nchannels = stereo\nsample-type = float32\nfrequency = " << kRate
                           << "\n[wave]\nfile = " << output_.string() << "\n";
}

std::vector<std::string> Mix::Environment() const {
  return {"ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + settings_.string()};
}

// The header tells the length of the samples only once the file is closed, so they run to its end. Only the last of
// them are read, since the file grows by a third of a megabyte a second.
std::vector<float> Mix::LastSamples(std::size_t count) const {
  std::ifstream file(output_, std::ios::binary);
  std::string header(kLongestHeader, '\0');
  file.read(header.data(), kLongestHeader);
  const std::size_t chunk = header.find(kDataChunk);
  if (chunk == std::string::npos) return {};
  const std::size_t first = chunk + kChunkHeader;

  file.clear();
  file.seekg(0, std::ios::end);
  const auto end = static_cast<std::size_t>(file.tellg());
  if (end < first) return {};
  const std::size_t frame = sizeof(float) * kChannels;
  const std::size_t written = (end - first) / frame;
  const std::size_t frames = std::min(written, count / kChannels);
  file.seekg(static_cast<std::streamoff>(first + (written - frames) * frame));
  std::vector<float> samples(frames * kChannels);
  file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
  return samples;
}

float Mix::RecentLoudness(float seconds) const {
  return RootMeanSquare(LastSamples(static_cast<std::size_t>(seconds * kRate) * kChannels));
}
