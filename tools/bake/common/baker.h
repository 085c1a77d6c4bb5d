// What every baker needs: its arguments, its files, and a way to blame one of them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// An asset that extends others more deeply than this is taken to extend itself.
inline constexpr int kDeepestExtension = 16;

// Stops the build with "FILE: reason".
struct AssetError : std::runtime_error {
  AssetError(const fs::path& file, const std::string& reason) : std::runtime_error(file.string() + ": " + reason) {}
};

// The whole of a baker's main(): calls `bake` with the source and the output folder, and reports what it throws.
int RunBaker(int argc, char** argv, const std::function<void(const fs::path& assets, const fs::path& baked)>& bake);

// Runs `work`, and blames `file` for whatever it throws that is not yet blamed on one.
void Blaming(const fs::path& file, const std::function<void()>& work);

// Runs `work`, and puts "place: " before the reason of whatever it throws.
template <class Work>
auto Within(const std::string& place, Work&& work) {
  try {
    return work();
  } catch (const AssetError&) {
    throw;
  } catch (const std::exception& failure) {
    throw std::runtime_error(place + ": " + failure.what());
  }
}

// Runs job(0) to job(count - 1) on all cores, and throws the first failure.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);

// Sorted, at any depth. A folder that does not exist has none.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension);

// "ui/coin" for FOLDER/ui/coin.svg.
std::string ResourcePath(const fs::path& file, const fs::path& folder);

std::string ReadFile(const fs::path& file);
Json ReadJson(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view content);
