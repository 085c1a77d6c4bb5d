// Reads tables and pixels out of pictures.bin.
#include "engine/render/tiled_picture.h"

#include <zstd.h>

#include <deque>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/assets.h"

namespace {

// Levels are half an octave apart, so a picture is drawn with 1.05 to 1.5 of its pixels to each one of the screen:
// enough to be sharp, and too few to shimmer.
constexpr float kLeastOversampling = 1.05f;

[[noreturn]] void ThrowDamaged() { throw std::runtime_error("the game's pictures.bin is missing or damaged"); }

std::ifstream& PackFile() {
  static std::ifstream file(Assets::Folder() / "pictures.bin", std::ios::binary);
  return file;
}

// Reads at `offset`, and moves it on.
template <class T>
std::vector<T> Read(std::uint64_t& offset, std::size_t count) {
  std::vector<T> values(count);
  PackFile().clear();
  PackFile().seekg(static_cast<std::streamoff>(offset));
  PackFile().read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(count * sizeof(T)));
  if (!PackFile()) ThrowDamaged();
  offset += count * sizeof(T);
  return values;
}

}  // namespace

void Tile::ReadPixels(std::vector<std::uint32_t>& pixels) const {
  static const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
  std::uint64_t at = fileOffset;
  const std::vector<char> packed = Read<char>(at, bytes);
  pixels.resize(static_cast<std::size_t>(storedWidth + 2 * Baked::kRim) * (storedHeight + 2 * Baked::kRim));
  const std::size_t size = std::span(pixels).size_bytes();
  if (ZSTD_decompressDCtx(context.get(), pixels.data(), size, packed.data(), packed.size()) != size) ThrowDamaged();
}

const TiledPicture& TiledPicture::Load(const nlohmann::json& entry) {
  static std::deque<TiledPicture> pictures;
  // Opened along with the first table, so that both come from the same bake.
  PackFile();
  const std::array<float, 4> area = entry.at("area");
  TiledPicture& picture = pictures.emplace_back();
  picture.area_ = {{area[0], area[1]}, {area[2], area[3]}};
  picture.offset_ = entry.at("offset");
  return picture;
}

const Baked::Level& TiledPicture::LevelFor(float pixelsPerUnit) const {
  if (levels_.empty()) ReadTables();
  const Vec2 wanted = area_.Size() * pixelsPerUnit * kLeastOversampling;
  const auto isSharp = [&](const Baked::Level& level) {
    return static_cast<float>(level.width) >= wanted.x && static_cast<float>(level.height) >= wanted.y;
  };
  return *(std::ranges::find_if_not(levels_.begin() + 1, levels_.end(), isSharp) - 1);
}

std::span<const Tile> TiledPicture::TilesOf(const Baked::Level& level) const {
  return std::span(tiles_).subspan(level.firstTile, level.tileCount);
}

void TiledPicture::ReadTables() const {
  std::uint64_t at = offset_;
  const Baked::Header header = Read<Baked::Header>(at, 1).front();
  std::vector<Baked::Level> levels = Read<Baked::Level>(at, header.levelCount);
  if (levels.empty() || levels.back().firstTile + levels.back().tileCount != header.tileCount) ThrowDamaged();
  const std::vector<Baked::Tile> tiles = Read<Baked::Tile>(at, header.tileCount);
  tiles_.reserve(tiles.size());
  for (const Baked::Tile& tile : tiles) tiles_.push_back({tile, at + tile.offset});
  levels_ = std::move(levels);
}
