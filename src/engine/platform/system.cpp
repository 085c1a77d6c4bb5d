// The data folder, links and the number format.
#include "engine/platform/system.h"

#include <SDL.h>
#include <langinfo.h>

#include <clocale>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"

namespace {

std::string dataFolder = "./";
std::string decimalSeparator = ".";
std::function<bool(const std::string&)> urlOpener;

std::string UsersDataFolder() {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "rotwall"), SDL_free);
  if (folder) return folder.get();
  Log::Print("no data folder: keeping files in the working directory");
  return ".";
}

}  // namespace

const std::string& System::DataFolder() { return dataFolder; }

void System::SetDataFolder(const std::string& folder) {
  dataFolder = folder.empty() ? UsersDataFolder() : folder;
  if (!dataFolder.ends_with('/')) dataFolder += '/';
  // If this fails so will the first write, which is where the player is told.
  std::error_code ignored;
  std::filesystem::create_directories(dataFolder, ignored);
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
