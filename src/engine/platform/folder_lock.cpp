// The folder's lock, as a lock on a whole file: it belongs to the open file, so closing another one of the same file
// in this process cannot drop it.
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

constexpr mode_t kPermissions = 0600;  // less the user's mask

std::error_code LastError() { return {errno, std::system_category()}; }

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::string_view fileName) {
  // Closed on exec, so that a program started from here cannot hold the lock after the game has ended. A lock
  // needs no right to write, and a pipe in the file's place would otherwise wait for a writer.
  descriptor_ = open((folder / fileName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, kPermissions);
  if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) != 0) error_ = LastError();
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), error_(other.error_) {}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}
