// Careful file operations, on the system's own calls: the standard library cannot sync.
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

FileResult Failure(std::errc code) { return {std::make_error_code(code)}; }
FileResult LastFailure() { return Failure(static_cast<std::errc>(errno)); }
FileResult ResultOf(int status) { return status == 0 ? FileResult() : LastFailure(); }

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, kPermissions)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (*this) close(descriptor_);
  }

  explicit operator bool() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

 private:
  static constexpr mode_t kPermissions = 0666;  // less the user's mask

  int descriptor_;
};

FileResult WriteAndSync(const OpenFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastFailure();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return ResultOf(fsync(file.Descriptor()));
}

// Fails with `file_exists` where the path is taken, and leaves nothing where the write fails.
FileResult CreateAndWrite(const std::string& path, std::string_view bytes) {
  FileResult result;
  {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file) return LastFailure();
    result = WriteAndSync(file, bytes);
  }
  if (!result) unlink(path.c_str());
  return result;
}

// Makes a rename outlast a power cut. Not every file system can, and the rename stands either way.
void SyncFolderOf(const std::string& path) {
  const OpenFile folder(std::filesystem::path(path).replace_filename("."), O_RDONLY | O_DIRECTORY);
  if (folder) fsync(folder.Descriptor());
}

}  // namespace

FileResult ReadWholeFile(const std::string& path, size_t maxSize, std::string& bytes) {
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);  // a pipe would otherwise wait for its writer
  struct stat status {};
  if (!file || fstat(file.Descriptor(), &status) != 0) return LastFailure();
  if (!S_ISREG(status.st_mode)) return Failure(std::errc::invalid_argument);
  if (static_cast<uintmax_t>(status.st_size) > maxSize) return Failure(std::errc::file_too_large);

  bytes.resize(static_cast<size_t>(status.st_size));
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t got = read(file.Descriptor(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno != EINTR) return LastFailure();
    if (got == 0) bytes.resize(done);
    if (got > 0) done += static_cast<size_t>(got);
  }
  return {};
}

FileResult WriteNewFile(const std::string& path, std::string_view bytes) {
  const FileResult result = CreateAndWrite(path, bytes);
  if (result) SyncFolderOf(path);
  return result;
}

FileResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  unlink(temporary.c_str());  // left by a write that was killed
  FileResult result = CreateAndWrite(temporary, bytes);
  if (result) result = ResultOf(rename(temporary.c_str(), path.c_str()));
  if (result) {
    SyncFolderOf(path);
  } else {
    unlink(temporary.c_str());
  }
  return result;
}

// Looks and then renames, since not every file system can do both at once. The caller has the folder to itself.
FileResult RenameWithoutReplacing(const std::string& from, const std::string& to) {
  struct stat status {};
  if (lstat(to.c_str(), &status) == 0) return Failure(std::errc::file_exists);
  if (errno != ENOENT) return LastFailure();
  return ResultOf(rename(from.c_str(), to.c_str()));
}
