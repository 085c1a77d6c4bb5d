// All the files share one table of names, so that any sound can build on any other.
#include "bake/sounds/recipe_book.h"

#include <map>

namespace {

using Book = std::map<std::string, Recipe>;

Book ReadBook(const fs::path& folder) {
  Book book;
  for (const fs::path& file : FilesUnder(folder, ".json")) {
    const Json recipes = ReadJson(file);
    for (const auto& [name, sound] : recipes.items()) {
      const auto [entry, isNew] = book.emplace(name, Recipe{file, name, sound});
      if (!isNew) throw AssetError(file, "\"" + name + "\" is also in " + entry->second.file.string());
    }
  }
  return book;
}

Json Resolve(const Book& book, Json sound, int depth) {
  if (depth > kDeepestExtension) throw std::runtime_error("it extends itself");
  if (!sound.is_object()) throw std::runtime_error("a sound must be an object");
  if (sound.contains("extends")) {
    const std::string name = sound["extends"];
    if (!book.contains(name)) throw std::runtime_error("it extends the unknown \"" + name + "\"");
    Json base = Resolve(book, book.at(name).sound, depth + 1);
    sound.erase("extends");
    base.merge_patch(sound);
    sound = std::move(base);
  }
  if (sound.contains("layers")) {
    for (Json& layer : sound["layers"]) {
      layer = Resolve(book, layer, depth + 1);
      // A whole clip may serve as a layer, whose gain then takes the place of its level.
      layer.erase("level");
    }
  }
  return sound;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const fs::path& folder) {
  const Book book = ReadBook(folder);
  std::vector<Recipe> recipes;
  for (const auto& [name, written] : book) {
    Recipe recipe = written;
    Blaming(recipe.file, [&] { Within(recipe.name, [&] { recipe.sound = Resolve(book, recipe.sound, 0); }); });
    if (!name.starts_with("base/")) recipes.push_back(std::move(recipe));
  }
  return recipes;
}
