// Runs one of the bakers that were built beside the tests.
#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/files.h"

// Bakes FOLDER/assets into FOLDER/baked, with FOLDER/cache as its cache. Gives what it said, or nothing if it
// succeeded.
inline std::string BakerComplaint(const std::string& kind, const std::filesystem::path& folder) {
  const std::filesystem::path baker = std::filesystem::read_symlink("/proc/self/exe").replace_filename("bake-" + kind);
  const std::string command =
      fmt::format("cd '{}' && ROTWALL_BAKE_CACHE=cache '{}' assets baked 2>said", folder.string(), baker.string());
  return std::system(command.c_str()) == 0 ? "" : "failed: " + ContentOf(folder / "said");
}
