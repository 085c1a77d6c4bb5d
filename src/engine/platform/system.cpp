// The data folder, links and the number format.
#include "engine/platform/system.h"

#include <SDL.h>
#include <fmt/core.h>
#include <langinfo.h>
#include <sys/stat.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/folder_lock.h"

namespace {

// Under the user's data home. Players' saves are already there, so it may not change.
constexpr const char* kGameFolder = "rotwall";

// As the XDG rules ask for a folder that they make.
constexpr mode_t kPrivateFolder = 0700;

std::string dataFolder;
std::optional<FolderLock> dataFolderLock;
std::string decimalSeparator = ".";
std::function<bool(const std::string&)> urlOpener;

// An empty or relative value counts as unset: it would put the files wherever the game was started from.
std::optional<std::filesystem::path> AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return std::nullopt;
  return value;
}

// Makes each missing folder on the way. Those that exist keep their modes.
std::error_code MakeFolder(const std::filesystem::path& folder) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), kPrivateFolder) != 0 && errno != EEXIST) return {errno, std::system_category()};
  }
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error) && !error) error = make_error_code(std::errc::not_a_directory);
  return error;
}

// Without a folder of its own the game would keep no progress, so it does not start.
[[noreturn]] void Refuse(const std::string& why) {
  throw std::runtime_error(why + ", so no progress could be kept: give the game a folder that it may write with " +
                           "--data-dir DIR");
}

}  // namespace

const std::string& System::DataFolder() {
  // Where nobody has chosen, the game would write wherever it happens to have been started.
  if (dataFolder.empty()) throw std::logic_error("no data folder has been set");
  return dataFolder;
}

std::string System::UsersDataFolder() {
  std::optional<std::filesystem::path> home = AbsoluteVariable("XDG_DATA_HOME");
  if (!home) {
    home = AbsoluteVariable("HOME");
    if (home) *home /= ".local/share";
  }
  return home ? (*home / kGameFolder / "").string() : "";
}

void System::SetDataFolder(const std::string& folder) {
  // This process's own lock goes first, or setting the same folder again would find it taken.
  dataFolderLock.reset();
  dataFolder.clear();

  std::string chosen = folder.empty() ? UsersDataFolder() : folder;
  if (chosen.empty()) Refuse("no data folder: neither XDG_DATA_HOME nor HOME is an absolute path");
  if (!chosen.ends_with('/')) chosen += '/';
  if (const std::error_code error = MakeFolder(chosen)) {
    Refuse(fmt::format("cannot make the data folder {} ({})", chosen, error.message()));
  }

  FolderLock lock(chosen, System::kLockFile);
  if (lock.HeldElsewhere()) {
    throw std::runtime_error(fmt::format(
        "the game is already running on the data folder {}: play in that copy, or give this one another folder "
        "with --data-dir DIR",
        chosen));
  }
  if (!lock.Held()) Refuse(fmt::format("cannot lock the data folder {} ({})", chosen, lock.Error().message()));
  dataFolderLock.emplace(std::move(lock));
  dataFolder = chosen;
}

bool System::OpenUrl(const std::string& url) { return urlOpener ? urlOpener(url) : SDL_OpenURL(url.c_str()) == 0; }

void System::SetUrlOpener(std::function<bool(const std::string&)> opener) { urlOpener = std::move(opener); }

const std::string& System::DecimalSeparator() { return decimalSeparator; }

void System::UseDeviceLocale() {
  // The program's own locale stays as it is, so that files and options read the same everywhere.
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!locale) return Log::Print("unknown locale: writing numbers with a decimal point");
  decimalSeparator = nl_langinfo_l(RADIXCHAR, locale);
  freelocale(locale);
}
