// Loads and writes the save file, and keeps any file that it cannot use.
#include "definitions/save_file.h"

#include <utility>

#include "definitions/save_data.h"
#include "engine/core/log.h"

namespace {

// A save is about a tenth of a megabyte.
constexpr size_t kMaxFileSize = 4 << 20;

}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)) {}

SaveFile::LoadResult SaveFile::Load(SaveData& save) {
  std::string bytes;
  const FileResult read = ReadWholeFile(path_, kMaxFileSize, bytes);
  holdsUnusableFile_ = false;
  if (read.error == std::errc::no_such_file_or_directory) return LoadResult::Missing;

  if (const auto state = read ? DecodeSave(bytes) : std::nullopt) {
    static_cast<SavedState&>(save) = *state;
    return LoadResult::Loaded;
  }
  Log::Print("cannot use " + path_ + ": " + (read ? "damaged, or no save of this version" : read.Reason()));
  holdsUnusableFile_ = true;
  KeepUnusableFile();  // where this fails, every write tries again and reports it
  return LoadResult::Unusable;
}

FileResult SaveFile::Write(SaveData& save) {
  ++save.nsaved;
  FileResult result = holdsUnusableFile_ ? KeepUnusableFile() : FileResult();
  if (result) result = WriteFileAtomically(path_, EncodeSave(save));
  if (!result) Log::Print("cannot save to " + path_ + ": " + result.Reason());
  return result;
}

FileResult SaveFile::KeepUnusableFile() {
  for (int number = 1;; ++number) {
    const std::string keptPath = path_ + ".kept" + std::to_string(number);
    const FileResult moved = RenameWithoutReplacing(path_, keptPath);
    if (moved.error == std::errc::file_exists) continue;
    if (moved) Log::Print("kept the old save file as " + keptPath);

    const bool alreadyGone = moved.error == std::errc::no_such_file_or_directory;
    holdsUnusableFile_ = !moved && !alreadyGone;
    return holdsUnusableFile_ ? moved : FileResult();
  }
}
