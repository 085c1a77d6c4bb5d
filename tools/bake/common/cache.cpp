// One file for each entry, named by a hash of its key and dated by its last use.
#include "bake/common/cache.h"

#include <glib.h>

#include <chrono>
#include <memory>

namespace {

constexpr std::chrono::days kKeptUnused(14);

fs::path CacheFolder() {
  const char* chosen = g_getenv("ROTWALL_BAKE_CACHE");
  return chosen && *chosen ? fs::path(chosen) : fs::path(g_get_user_cache_dir()) / "rotwall";
}

std::string Hash(std::string_view text) {
  const std::unique_ptr<gchar, decltype(&g_free)> hash(
      g_compute_checksum_for_string(G_CHECKSUM_SHA256, text.data(), std::ssize(text)), g_free);
  return hash.get();
}

// The folder is the user's to choose, so it may hold files that are not ours.
bool IsEntry(const fs::path& file) {
  const std::string name = file.filename();
  return name.size() == Hash("").size() && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

CacheEntry::CacheEntry(std::string_view kind, std::string_view key) : file_(CacheFolder() / kind / Hash(key)) {}

std::optional<std::string> CacheEntry::Read() const {
  try {
    std::string bytes = ReadFile(file_);
    // A power cut can leave a new file empty.
    if (bytes.empty()) return std::nullopt;
    std::error_code ignored;
    fs::last_write_time(file_, fs::file_time_type::clock::now(), ignored);
    return bytes;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void CacheEntry::Write(std::string_view bytes) const {
  std::error_code ignored;
  fs::create_directories(file_.parent_path(), ignored);
  // Written beside the file and renamed, since another build may be reading it.
  g_file_set_contents(file_.c_str(), bytes.data(), std::ssize(bytes), nullptr);
}

void ForgetUnusedEntries(std::string_view kind) {
  const auto oldest = fs::file_time_type::clock::now() - kKeptUnused;
  std::error_code ignored;
  for (const fs::directory_entry& file : fs::directory_iterator(CacheFolder() / kind, ignored)) {
    if (IsEntry(file) && file.last_write_time(ignored) < oldest) fs::remove(file, ignored);
  }
}
