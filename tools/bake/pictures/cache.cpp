// Packs a drawing's pictures into a cache entry, and unpacks them again.
#include "bake/pictures/cache.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "bake/common/cache.h"

namespace {

std::optional<std::vector<BakedPicture>> Recall(const CacheEntry& cached) {
  try {
    std::vector<BakedPicture> pictures;
    for (const Json& entry : Json::from_cbor(cached.Read().value())) {
      // This check comes first: at(3) throws when an entry has fewer than four elements, and the
      // plain subscripts below, which check no bounds, rely on that. Anything thrown here ends as
      // nullopt, so the drawing is baked again.
      const auto& tiles = entry.at(3).get_binary();
      pictures.push_back({entry[0], entry[1], entry[2], {tiles.begin(), tiles.end()}});
    }
    return pictures;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Remember(const CacheEntry& cached, const std::vector<BakedPicture>& pictures) {
  Json entries = Json::array();
  for (const auto& [isPiece, name, area, tiles] : pictures) {
    entries.push_back({isPiece, name, area, Json::binary({tiles.begin(), tiles.end()})});
  }
  std::string bytes;
  Json::to_cbor(entries, bytes);
  cached.Write(bytes);
}

}  // namespace

std::vector<BakedPicture> BakeOrRecall(const std::string& svg, DrawingKind kind) {
  // The same SVG bakes differently as a sprite, as scenery and as a skin, so the kind is part of
  // the key along with the whole text of the drawing.
  const CacheEntry cached(kPictureCache, fmt::format("{} {} {}", ROTWALL_BAKER_HASH, static_cast<int>(kind), svg));
  if (auto remembered = Recall(cached)) return std::move(*remembered);
  std::vector<BakedPicture> pictures = BakeDrawing(svg, kind);
  Remember(cached, pictures);
  return pictures;
}
