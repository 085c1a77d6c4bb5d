// One file for each drawing, named by a hash of the drawing and of the baker's own sources.
#include "bake/pictures/cache.h"

#include <fmt/core.h>
#include <glib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "bake/common/baker.h"

namespace {

fs::path CacheFolder() {
  const char* chosen = g_getenv("ROTWALL_BAKE_CACHE");
  return chosen ? fs::path(chosen) : fs::path(g_get_user_cache_dir()) / "rotwall/pictures";
}

std::string Hash(const std::string& text) {
  const std::unique_ptr<gchar, decltype(&g_free)> hash(
      g_compute_checksum_for_string(G_CHECKSUM_SHA256, text.data(), std::ssize(text)), g_free);
  return hash.get();
}

std::optional<std::vector<BakedPicture>> Recall(const fs::path& file) {
  try {
    std::vector<BakedPicture> pictures;
    for (const Json& entry : Json::from_cbor(ReadFile(file))) {
      const auto& tiles = entry.at(3).get_binary();
      pictures.push_back({entry[0], entry[1], entry[2], {tiles.begin(), tiles.end()}});
    }
    return pictures;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Remember(const fs::path& file, const std::vector<BakedPicture>& pictures) {
  Json entries = Json::array();
  for (const auto& [isPiece, name, area, tiles] : pictures) {
    entries.push_back({isPiece, name, area, Json::binary({tiles.begin(), tiles.end()})});
  }
  std::string bytes;
  Json::to_cbor(entries, bytes);
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  // Written beside the file and renamed, since another build may be reading it.
  g_file_set_contents(file.c_str(), bytes.data(), std::ssize(bytes), nullptr);
}

}  // namespace

std::vector<BakedPicture> BakeOrRecall(const std::string& svg, DrawingKind kind) {
  const fs::path file = CacheFolder() / Hash(fmt::format("{} {} {}", ROTWALL_BAKER_HASH, static_cast<int>(kind), svg));
  if (auto remembered = Recall(file)) return std::move(*remembered);
  std::vector<BakedPicture> pictures = BakeDrawing(svg, kind);
  Remember(file, pictures);
  return pictures;
}
