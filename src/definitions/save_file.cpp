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
  repairedFile_.reset();
  if (read.error == std::errc::no_such_file_or_directory) return LoadResult::Missing;

  std::string repairs;
  if (const auto state = read ? DecodeSave(bytes, &repairs) : std::nullopt) {
    static_cast<SavedState&>(save) = *state;
    if (!repairs.empty()) {
      Log::Print("repaired " + path_ + " on loading: " + repairs);
      repairedFile_ = std::move(bytes);
      KeepOldFile();  // where this fails, every write tries again and reports it
    }
    return LoadResult::Loaded;
  }
  Log::Print("cannot use " + path_ + ": " + (read ? "damaged, or no save of this version" : read.Reason()));
  holdsUnusableFile_ = true;
  KeepOldFile();
  return LoadResult::Unusable;
}

FileResult SaveFile::Write(SaveData& save) {
  ++save.nsaved;
  FileResult result = KeepOldFile();
  if (result) result = WriteFileAtomically(path_, EncodeSave(save));
  if (!result) Log::Print("cannot save to " + path_ + ": " + result.Reason());
  return result;
}

// An unusable file is moved aside, since it may be one that cannot even be read. A repaired one is copied, so that the
// game finds it again if it stops before the next save; and a game that stopped so has kept it already.
FileResult SaveFile::KeepOldFile() {
  if (repairedFile_) {
    const FileResult kept = KeepUnderAFreeName([this](const std::string& keptPath) {
      const FileResult written = WriteNewFile(keptPath, *repairedFile_);
      std::string earlier;
      const bool keptBefore = written.error == std::errc::file_exists &&
                              ReadWholeFile(keptPath, kMaxFileSize, earlier) && earlier == *repairedFile_;
      return keptBefore ? FileResult() : written;
    });
    if (kept) repairedFile_.reset();
    return kept;
  }
  if (!holdsUnusableFile_) return {};
  const FileResult moved =
      KeepUnderAFreeName([this](const std::string& keptPath) { return RenameWithoutReplacing(path_, keptPath); });
  const bool alreadyGone = moved.error == std::errc::no_such_file_or_directory;
  holdsUnusableFile_ = !moved && !alreadyGone;
  return holdsUnusableFile_ ? moved : FileResult();
}

FileResult SaveFile::KeepUnderAFreeName(const std::function<FileResult(const std::string& keptPath)>& keep) const {
  for (int number = 1;; ++number) {
    const std::string keptPath = path_ + ".kept" + std::to_string(number);
    const FileResult kept = keep(keptPath);
    if (kept.error == std::errc::file_exists) continue;
    if (kept) Log::Print("kept the old save file as " + keptPath);
    return kept;
  }
}
