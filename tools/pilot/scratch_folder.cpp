// Left behind is a folder of ours, with the pilot's mark, whose lock nobody holds: the game in it has gone.
#include "pilot/scratch_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/folder_lock.h"
#include "engine/platform/system.h"

namespace {

// Only the pilot writes it, so that a player's own data folder, wherever it is, never looks left behind.
constexpr const char* kMark = "rotwall-pilot-scratch";

bool LeftBehind(const std::filesystem::directory_entry& entry) {
  struct stat status {};
  // A link is never followed, and another user's folder is none of ours.
  if (lstat(entry.path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
    return false;
  }
  std::error_code error;
  // A run that has made its folder but not yet locked it is only starting.
  return std::filesystem::exists(entry.path() / kMark, error) &&
         std::filesystem::exists(entry.path() / System::kLockFile, error);
}

void RemoveLeftBehind(const std::filesystem::path& temporary, const std::filesystem::path& own) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(temporary, error)) {
    if (entry.path() == own || !LeftBehind(entry)) continue;
    // Held while the folder goes, so that no run can start in it meanwhile.
    const FolderLock lock(entry.path(), System::kLockFile);
    if (lock.Held()) std::filesystem::remove_all(entry.path(), error);
  }
}

}  // namespace

ScratchFolder::ScratchFolder() {
  RemoveLeftBehind(folder_.Path().parent_path(), folder_.Path());
  std::ofstream(folder_.Path() / kMark).put('\n');
}
