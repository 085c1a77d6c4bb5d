// The data folder of a pilot run that was given none.
#pragma once

#include <filesystem>

#include "pilot/temp_folder.h"

// A temporary folder that is marked as the pilot's own. A run that ends by a crash or by kill -9 cannot remove its
// folder, so making one first removes those that earlier runs left behind.
class ScratchFolder {
 public:
  ScratchFolder();

  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  TempFolder folder_;
};
