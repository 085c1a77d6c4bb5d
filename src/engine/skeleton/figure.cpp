// Reads a baked figure when it is first asked for, and samples its curves.
#include "engine/skeleton/figure.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/assets.h"
#include "engine/render/tiled_picture.h"

namespace {

using Json = nlohmann::json;

// Maps the part of the way between two keys, 0 to 1, to the part of the change that is made.
// Halfway, In gives 0.25, Out 0.75 and Smooth 0.5, while Step stays at 0 and so holds the old
// value until the next key.
float Eased(Curve::Easing easing, float t) {
  switch (easing) {
    case Curve::Easing::Smooth: return t * t * (3 - 2 * t);
    case Curve::Easing::Linear: return t;
    case Curve::Easing::In: return t * t;
    case Curve::Easing::Out: return t * (2 - t);
    case Curve::Easing::Step: break;
  }
  return 0;
}

Vec2 PairAt(const Json& row, std::size_t first) { return {row[first].get<float>(), row[first + 1].get<float>()}; }

// Rows are read by position: a curve is bone, channel, keys, and a key is time, x, y, easing.
// Channel and easing are stored as the enumerators' numbers, so reordering those enums would
// change what baked figures mean.
Figure::Clip ReadClip(const Json& baked) {
  Figure::Clip clip{baked.at("name"), baked.at("duration")};
  for (const Json& row : baked.at("curves")) {
    Curve& curve = clip.curves.emplace_back(Curve{row[0], row[1]});
    for (const Json& key : row[2]) curve.keys.push_back({key[0], PairAt(key, 1), key[3]});
  }
  for (const Json& row : baked.at("swaps")) clip.swaps.push_back({row[0], row[1], row[2]});
  for (const Json& row : baked.at("events")) clip.events.push_back({row[0], row[1]});
  return clip;
}

// The default skin comes first, and every other one starts as a copy of it.
void ReadSkins(const Json& skins, Figure& figure) {
  const auto add = [&](const std::string& name, std::vector<const TiledPicture*> pictures) {
    for (const auto& piece : skins[name].items()) {
      pictures[IndexOfNamed(figure.pieces, piece.key())] = &TiledPicture::Load(piece.value());
    }
    figure.skins.push_back({name, std::move(pictures)});
  };
  std::vector<const TiledPicture*> fallback(figure.pieces.size());
  if (skins.contains("default")) {
    add("default", fallback);
    // Taken only after the default skin is filled in, so that a skin inherits each picture it does
    // not replace. Without a default skin the gaps stay null.
    fallback = figure.skins.front().pictures;
  }
  for (const auto& skin : skins.items()) {
    if (skin.key() != "default") add(skin.key(), fallback);
  }
}

Figure ReadFigure(const std::string& name) {
  const Json baked = Json::parse(std::ifstream(Assets::Folder() / "figures" / (name + ".json")));
  Figure figure{name};
  for (const Json& row : baked.at("bones")) figure.joints.push_back({row[0], row[1], PairAt(row, 2), row[4]});
  for (const Json& row : baked.at("slots")) figure.slots.push_back({row[0], row[1], row[2], row[3]});
  for (const Json& piece : baked.at("pieces")) figure.pieces.push_back({piece});
  for (const Json& clip : baked.at("animations")) figure.clips.push_back(ReadClip(clip));
  // Comes after the pieces, whose number sizes a skin's list and whose order gives the index of
  // each picture.
  ReadSkins(baked.at("skins"), figure);
  return figure;
}

// The folder is listed once, on the first call, and gives names with empty values. Find fills a
// value in when that figure is first wanted, so AllNames reads no figure.
Assets::Table<std::optional<Figure>>& Figures() {
  static auto figures = [] {
    Assets::Table<std::optional<Figure>> unread;
    for (const auto& file : std::filesystem::directory_iterator(Assets::Folder() / "figures")) {
      unread[file.path().stem()];
    }
    return unread;
  }();
  return figures;
}

}  // namespace

Vec2 Curve::At(float time) const {
  // The first key later than `time`, so the one before it is at or before `time` and the division
  // below is never by zero. Outside the keys the nearest value holds. With linear keys of 10 at 0
  // s and 20 at 2 s, 0.5 s gives 12.5.
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& key = *(next - 1);
  if (next == keys.end()) return key.value;
  return key.value + (next->value - key.value) * Eased(key.easing, (time - key.time) / (next->time - key.time));
}

const Figure* Figure::Find(std::string_view name) {
  const auto found = Figures().find(name);
  if (found == Figures().end()) return nullptr;
  if (!found->second) found->second = ReadFigure(found->first);
  return &*found->second;
}

std::vector<std::string> Figure::AllNames() {
  std::vector<std::string> names;
  for (const auto& [name, figure] : Figures()) names.push_back(name);
  return names;
}
