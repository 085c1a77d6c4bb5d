// The save file: its bytes, and reading and writing it without ever losing a game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "definitions/saved_state.h"
#include "engine/platform/files.h"

class SaveData;

std::string EncodeSave(const SavedState& state);

// The repaired state, or nothing for bytes that are damaged, of another version or no save at all.
std::optional<SavedState> DecodeSave(std::string_view bytes);

// Keep one for as long as the game runs: it remembers a file that must not be written over.
class SaveFile {
 public:
  enum class LoadResult {
    Loaded,
    Missing,
    Unusable,  // the file is kept beside the new save, or left alone where that fails
  };

  explicit SaveFile(std::string path);

  const std::string& Path() const { return path_; }

  // Leaves `save` as it was unless the result is Loaded. The caller still runs Patch.
  LoadResult Load(SaveData& save);

  // Counts the write in `nsaved`. A failure is logged here, and leaves the old file whole.
  [[nodiscard]] FileResult Write(SaveData& save);

 private:
  FileResult KeepUnusableFile();

  std::string path_;
  bool holdsUnusableFile_ = false;
};
