// Keeps a second process out of a folder while this one uses it.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// An advisory lock on a file in the folder. The system drops it when the process ends, however that happens, so a
// crash leaves no stale lock behind: the file stays, and means nothing while nobody holds it.
class FolderLock {
 public:
  // Tries once, without waiting, and makes the file where it is missing.
  FolderLock(const std::filesystem::path& folder, std::string_view fileName);
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

  bool Held() const { return !error_; }
  // Another holder, in this process or another, keeps it from being taken.
  bool HeldElsewhere() const { return error_ == std::errc::resource_unavailable_try_again; }
  // Why it is not held.
  const std::error_code& Error() const { return error_; }

 private:
  int descriptor_ = -1;
  std::error_code error_;
};
