// Checks the object templates and the scene, resolves what they extend, and writes them as one table.
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "bake/common/baker.h"

namespace {

// Reads the templates and the scene, replaces each "extends" by the merged content of the file it
// names, and writes both into one JSON table. Resolve and Extended call each other through
// ResolveFile, so bases may have bases, and children may extend templates too. The depth counts
// files followed through "extends", not levels of children, and so ends a circle of templates.
constexpr std::array<std::string_view, 8> kKeys = {"name",  "layer", "active",     "position",
                                                   "angle", "scale", "components", "children"};

class Resolver {
 public:
  explicit Resolver(fs::path folder) : folder_(std::move(folder)) {}

  Json ResolveFile(const fs::path& file, int depth = 0) const {
    Json object = ReadJson(file);
    Blaming(file, [&] { Resolve(object, depth); });
    return object;
  }

  void Resolve(Json& object, int depth = 0) const {
    if (!object.is_object()) throw std::runtime_error("expected an object, not " + object.dump());
    // Merging comes first, so the checks below see the complete object. Children from the base are
    // already resolved and pass through unchanged.
    if (object.contains("extends")) object = Extended(object, depth);
    for (const auto& item : object.items()) {
      if (std::ranges::count(kKeys, item.key()) == 0) throw std::runtime_error("unknown key \"" + item.key() + '"');
    }
    if (!object.contains("children")) return;
    for (Json& child : object["children"]) Resolve(child, depth);
  }

 private:
  Json Extended(Json changes, int depth) const {
    const std::string path = changes["extends"];
    const fs::path file = folder_ / (path + ".json");
    if (!fs::exists(file)) throw std::runtime_error("extends \"" + path + "\", which does not exist");
    if (depth == kDeepestExtension) throw std::runtime_error("extends itself through \"" + path + '"');
    // Left in, the key would be merged back and then refused as unknown.
    changes.erase("extends");
    Json object = ResolveFile(file, depth + 1);
    // A name isn't inherited, so the result has one only if the changes give it.
    object.erase("name");
    // Objects merge key by key and null removes a key, but a list such as "children" replaces the
    // base's list whole.
    object.merge_patch(changes);
    return object;
  }

  fs::path folder_;
};

void Bake(const fs::path& assets, const fs::path& baked) {
  const fs::path folder = assets / "templates";
  const Resolver resolver(folder);

  Json templates = Json::object();
  for (const fs::path& file : FilesUnder(folder, ".json")) {
    templates[ResourcePath(file, folder)] = resolver.ResolveFile(file);
  }

  Json scene = ReadJson(assets / "scene.json");
  Blaming(assets / "scene.json", [&] {
    for (Json& root : scene) resolver.Resolve(root);
  });

  WriteFile(baked / "templates.json", Json{{"templates", templates}, {"scene", scene}}.dump());
}

}  // namespace

int main(int argc, char** argv) { return RunBaker(argc, argv, Bake); }
