// The save file: its bytes, and reading and writing it without ever losing a game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "definitions/saved_state.h"
#include "engine/platform/files.h"

class SaveData;

std::string EncodeSave(const SavedState& state);

// The repaired state, or nothing for bytes that are damaged, of another version or no save at all. Where the state
// is not exactly what the bytes hold, `repaired` gets a few words on each change; else it is emptied.
std::optional<SavedState> DecodeSave(std::string_view bytes, std::string* repaired = nullptr);

// Keep one for as long as the game runs: it remembers a file that must not be written over. A file that could not be
// used, or that loaded only after repairs, is kept as it was beside the new save before anything is written.
class SaveFile {
 public:
  enum class LoadResult {
    Loaded,  // perhaps after repairs, which are logged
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
  FileResult KeepOldFile();
  FileResult KeepUnderAFreeName(const std::function<FileResult(const std::string& keptPath)>& keep) const;

  std::string path_;
  bool holdsUnusableFile_ = false;
  // The bytes of a file that loaded after repairs, until they are kept.
  std::optional<std::string> repairedFile_;
};
