// The table of sprites.
#include "engine/render/sprite.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/tiled_picture.h"

namespace {

// Builds a table of sprites from sprites.json at the first lookup, and answers this and later
// lookups from it. The table is static and unchanging, so the pointers given out stay good, and a
// change to the JSON file shows only after a restart.
Assets::Table<Sprite> ReadSprites() {
  const auto entries = nlohmann::json::parse(std::ifstream(Assets::Folder() / "sprites.json"));
  Assets::Table<Sprite> sprites;
  for (const auto& entry : entries.items()) {
    // Load makes a new picture at each call, so it is called once per entry. It takes only area
    // and offset, which leaves pixels on disk.
    const TiledPicture& picture = TiledPicture::Load(entry.value());
    sprites[entry.key()] = {entry.key(), picture.Area(), &picture};
  }
  return sprites;
}

const Assets::Table<Sprite>& Sprites() {
  static const Assets::Table<Sprite> sprites = ReadSprites();
  return sprites;
}

}  // namespace

const Sprite* Sprite::Find(std::string_view path) {
  const auto found = Sprites().find(path);
  return found == Sprites().end() ? nullptr : &found->second;
}

const Sprite* Sprite::Expect(std::string_view path) {
  const Sprite* sprite = Find(path);
  if (!sprite) Log::Error("no sprite \"" + std::string(path) + '"');
  return sprite;
}

std::vector<const Sprite*> Sprite::All() {
  std::vector<const Sprite*> all;
  for (const auto& [path, sprite] : Sprites()) all.push_back(&sprite);
  return all;
}
