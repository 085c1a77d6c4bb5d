// Where the baked assets are, and how resource paths name them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Assets {

// The folder of baked assets: beside the program in a build tree, under share/ once installed. Throws without one.
const std::filesystem::path& Folder();

// Takes the assets from elsewhere. It must come before anything is loaded.
void UseFolder(const std::filesystem::path& folder);

// Orders resource paths without regard to letter case.
struct PathLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

template <class T>
using Table = std::map<std::string, T, PathLess>;

}  // namespace Assets
