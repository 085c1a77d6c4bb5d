// Whole-file reads and writes that survive a kill or a full disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

// True when the operation worked.
struct FileResult {
  std::error_code error;

  explicit operator bool() const { return !error; }
  // The system's few words for what went wrong.
  std::string Reason() const { return error.message(); }
};

// Fails for anything but a regular file of at most `maxSize` bytes.
[[nodiscard]] FileResult ReadWholeFile(const std::string& path, size_t maxSize, std::string& bytes);

// Whatever happens, the path holds either what it held before or all of `bytes`.
[[nodiscard]] FileResult WriteFileAtomically(const std::string& path, std::string_view bytes);

// Makes a file that was not there, or fails with `file_exists`. Leaves nothing where the write fails.
[[nodiscard]] FileResult WriteNewFile(const std::string& path, std::string_view bytes);

// Fails with `file_exists` sooner than replace anything.
[[nodiscard]] FileResult RenameWithoutReplacing(const std::string& from, const std::string& to);
