// From names and pixels to indices and units.
#include "bake/pictures/skeleton.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include "bake/pictures/drawing.h"

namespace {

using Names = std::vector<std::string>;

constexpr double kUpright = 90;
// Written in place of an index where a bone has no parent, or a slot has no piece or no slot to be
// on.
constexpr int kNone = -1;

// Both in the order of the game's own enumerations.
const Names kChannels = {"rotate", "move", "scale"};
// A name's position is the number written out. "smooth" must stay first, because BakeKey writes 0
// when a key names no easing.
const Names kEasings = {"smooth", "linear", "in", "out", "step"};

// Resolves the base first, through its own bases if it has any, and then lays this skeleton over
// it, so the nearest one wins.
Json Resolved(const fs::path& folder, int depth = 0) {
  const fs::path file = folder / "skeleton.json";
  Json own = ReadJson(file);
  if (!own.contains("extends")) return own;
  // Skeletons that extend each other in a circle would recurse for ever. The limit stops them, and
  // with them any chain that is longer than it.
  if (depth == kDeepestExtension) throw AssetError(file, "extends itself");
  // The base is named by its folder, next to this one.
  const fs::path base = folder.parent_path() / own["extends"].get<std::string>();
  if (!fs::exists(base)) throw AssetError(file, "extends " + own["extends"].dump() + ", which does not exist");
  Json skeleton = Resolved(base, depth + 1);
  // The key has done its work, and AllowKeys would refuse it in the finished skeleton.
  own.erase("extends");
  // A skeleton's own slots replace the base's as a whole. Bones and animations are merged by name.
  if (own.contains("slots")) skeleton.erase("slots");
  // In a merge patch objects combine member by member, arrays are replaced whole, and null removes
  // a member. A bone set to null here is thus dropped from the base.
  skeleton.merge_patch(own);
  return skeleton;
}

int IndexIn(const Names& names, const std::string& name, std::string_view kind) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
  return static_cast<int>(found - names.begin());
}

void AllowKeys(const Json& object, const Names& keys) {
  if (!object.is_object()) throw std::runtime_error("expected an object, not " + object.dump());
  // The index is not needed, only the exception for a name that is not in the list.
  for (const auto& item : object.items()) IndexIn(keys, item.key(), "key");
}

// Visits the members of an optional map, and names the one at fault.
void ForEach(const Json& owner, const char* map, const std::function<void(const std::string&, const Json&)>& visit) {
  if (!owner.contains(map)) return;
  for (const auto& item : owner[map].items()) {
    Within(fmt::format("{}.{}", map, item.key()), [&] { visit(item.key(), item.value()); });
  }
}

// Keys may share a time but not go back, and one may lie exactly at the end. As the count starts
// at 0, a negative time is refused too.
void CheckTimes(const Json& keys, double duration) {
  double last = 0;
  for (const Json& key : keys) {
    const double time = key.at(0);
    if (time < last) throw std::runtime_error("key " + key.dump() + " is out of order");
    if (time > duration) throw std::runtime_error("key " + key.dump() + " comes after the end");
    last = time;
  }
}

// [time, x, y, easing]
Json BakeKey(const Json& key, const std::string& channel) {
  // A rotation has a time and one value, the other channels a time and two. One more element, if
  // there, is the easing.
  const std::size_t numbers = channel == "rotate" ? 2 : 3;
  if (key.size() != numbers && key.size() != numbers + 1) throw std::runtime_error("bad key " + key.dump());
  const double x = key[1];
  // For a rotation this is the same element as x, so the angle is written twice and every key has
  // four parts.
  const double y = key[numbers - 1];
  const int easing = key.size() > numbers ? IndexIn(kEasings, key[numbers], "easing") : 0;
  // Only a move is a length, so only it is turned into units with y up: [0.5, 50, 20] becomes
  // [0.5, 0.5, -0.2, 0].
  if (channel == "move") return {key[0], x / kPixelsPerUnit, -y / kPixelsPerUnit, easing};
  return {key[0], x, y, easing};
}

class FigureBaker {
 public:
  // Numbers the pieces in the order in which the skins first mention them. A piece that only one
  // skin has still gets an index, so a skeleton can name it. The skins are kept by reference and
  // must outlive the baker.
  explicit FigureBaker(const Json& skins) : skins_(skins) {
    for (const Json& skin : skins) {
      for (const auto& piece : skin.items()) {
        if (std::ranges::count(pieces_, piece.key()) == 0) pieces_.push_back(piece.key());
      }
    }
  }

  Json Bake(const Json& skeleton) {
    AllowKeys(skeleton, {"bones", "slots", "animations"});
    Json bones = Json::array();
    Json slots = Json::array();
    Json animations = Json::array();
    // Bones come before slots, and slots before animations, because each step looks up names that
    // the earlier ones have collected.
    ForEach(skeleton, "bones", [&](auto& name, auto& bone) { bones.push_back(BakeBone(name, bone)); });
    ForEach(skeleton, "slots", [&](auto& name, auto& slot) { slots.push_back(BakeSlot(name, slot)); });
    ForEach(skeleton, "animations", [&](auto& name, auto& keys) { animations.push_back(BakeAnimation(name, keys)); });
    return {{"bones", bones}, {"slots", slots}, {"animations", animations}, {"pieces", pieces_}, {"skins", skins_}};
  }

 private:
  int PieceIndex(const Json& name) const { return name.is_null() ? kNone : IndexIn(pieces_, name, "piece"); }

  Json BakeBone(const std::string& name, const Json& bone) {
    AllowKeys(bone, {"parent", "at", "angle"});
    // The parent is looked up before the bone's own name is added. A bone therefore cannot be its
    // own parent, and parents stand before their children in the output.
    const int parent = bone.contains("parent") ? IndexIn(bones_, bone["parent"], "or later bone") : kNone;
    const std::array<double, 2> at = bone.at("at");
    bones_.push_back(name);
    return {name, parent, at[0] / kPixelsPerUnit, -at[1] / kPixelsPerUnit, bone.value("angle", kUpright)};
  }

  Json BakeSlot(const std::string& name, const Json& slot) {
    AllowKeys(slot, {"bone", "piece", "on"});
    // As with bones, a slot can only be on one that was listed before it.
    const int on = slot.contains("on") ? IndexIn(slots_, slot["on"], "or later slot") : kNone;
    slots_.push_back(name);
    // A missing piece becomes null, which PieceIndex turns into kNone.
    return {name, IndexIn(bones_, slot.at("bone"), "bone"), PieceIndex(slot.value("piece", Json())), on};
  }

  Json BakeAnimation(const std::string& name, const Json& animation) const {
    AllowKeys(animation, {"duration", "bones", "slots", "events"});
    const double duration = animation.at("duration");
    if (duration <= 0) throw std::runtime_error("the duration must be above 0");
    Json events = Json::array();
    // Each event is rebuilt as a time and a name, so one without a time or with a name that is not
    // a string throws here.
    for (const Json& key : animation.value("events", Json::array())) {
      events.push_back({key.at(0), key.at(1).get<std::string>()});
    }
    CheckTimes(events, duration);
    return {{"name", name},
            {"duration", duration},
            {"curves", BakeCurves(animation, duration)},
            {"swaps", BakeSwaps(animation, duration)},
            {"events", events}};
  }

  // [bone, channel, keys]
  Json BakeCurves(const Json& animation, double duration) const {
    Json curves = Json::array();
    ForEach(animation, "bones", [&](const std::string& bone, const Json& channels) {
      for (const auto& channel : channels.items()) {
        const int kind = IndexIn(kChannels, channel.key(), "channel");
        CheckTimes(channel.value(), duration);
        Json keys = Json::array();
        for (const Json& key : channel.value()) keys.push_back(BakeKey(key, channel.key()));
        // A channel without keys makes no curve.
        if (!keys.empty()) curves.push_back({IndexIn(bones_, bone, "bone"), kind, keys});
      }
    });
    return curves;
  }

  // [time, slot, piece]
  Json BakeSwaps(const Json& animation, double duration) const {
    Json swaps = Json::array();
    ForEach(animation, "slots", [&](const std::string& slot, const Json& keys) {
      CheckTimes(keys, duration);
      // A null piece is allowed and empties the slot from that time on. The swaps are in order of
      // time within a slot, but not from one slot to the next.
      for (const Json& key : keys) swaps.push_back({key[0], IndexIn(slots_, slot, "slot"), PieceIndex(key.at(1))});
    });
    return swaps;
  }

  const Json& skins_;
  Names bones_;
  Names slots_;
  Names pieces_;
};

}  // namespace

Json BakeFigure(const fs::path& folder, const Json& skins) {
  Json figure;
  Blaming(folder / "skeleton.json", [&] { figure = FigureBaker(skins).Bake(Resolved(folder)); });
  return figure;
}
