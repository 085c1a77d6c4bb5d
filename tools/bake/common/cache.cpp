// One file for each entry, named by a hash of its key.
#include "bake/common/cache.h"

#include <glib.h>

#include <memory>

namespace {

fs::path CacheFolder() {
  const char* chosen = g_getenv("ROTWALL_BAKE_CACHE");
  return chosen ? fs::path(chosen) : fs::path(g_get_user_cache_dir()) / "rotwall";
}

std::string Hash(std::string_view text) {
  const std::unique_ptr<gchar, decltype(&g_free)> hash(
      g_compute_checksum_for_string(G_CHECKSUM_SHA256, text.data(), std::ssize(text)), g_free);
  return hash.get();
}

}  // namespace

CacheEntry::CacheEntry(std::string_view kind, std::string_view key) : file_(CacheFolder() / kind / Hash(key)) {}

std::optional<std::string> CacheEntry::Read() const {
  try {
    return ReadFile(file_);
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
