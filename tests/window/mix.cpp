// Reads the sound file that the program's mix goes to.
#include "window/mix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numeric>
#include <span>

#include "support/files.h"

namespace {

// Fixed in the settings, so that the file needs no reading of its header beyond the start of its samples.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr std::string_view kDataChunk = "data";
constexpr std::size_t kChunkHeader = 8;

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

// The header tells the length of the samples only once the file is closed, so they run to its end.
std::vector<float> Mix::Samples() const {
  const std::string file = ContentOf(output_);
  const std::size_t chunk = file.find(kDataChunk);
  if (chunk == std::string::npos) return {};
  const std::size_t first = chunk + kChunkHeader;
  const std::size_t frames = (file.size() - first) / (sizeof(float) * kChannels);
  std::vector<float> samples(frames * kChannels);
  std::memcpy(samples.data(), file.data() + first, samples.size() * sizeof(float));
  return samples;
}

float Mix::RecentLoudness(float seconds) const {
  const std::vector<float> samples = Samples();
  const auto wanted = static_cast<std::size_t>(seconds * kRate) * kChannels;
  return RootMeanSquare(std::span(samples).last(std::min(wanted, samples.size())));
}
