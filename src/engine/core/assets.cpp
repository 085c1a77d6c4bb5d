// Finds the baked assets from the program's own place, whatever the working directory.
#include "engine/core/assets.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The folder is settled once and kept here: Folder searches only while this is empty, and
// UseFolder replaces it. Folder returns a reference to this very object, so a later UseFolder
// shows through it.
std::filesystem::path chosenFolder;

std::filesystem::path Locate() {
  const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // For a program at /opt/bin/game the second choice is /opt/share/rotwall.
  for (const auto& folder : {home / "assets", home.parent_path() / "share/rotwall"}) {
    if (std::filesystem::exists(folder / "templates.json")) return folder;
  }
  throw std::runtime_error("the game's assets are missing from " + (home / "assets").string());
}

// Folds A to Z only, whatever the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

const std::filesystem::path& Assets::Folder() {
  if (chosenFolder.empty()) chosenFolder = Locate();
  return chosenFolder;
}

void Assets::UseFolder(const std::filesystem::path& folder) { chosenFolder = folder; }

bool Assets::PathLess::operator()(std::string_view a, std::string_view b) const {
  return std::ranges::lexicographical_compare(a, b, {}, Lower, Lower);
}
