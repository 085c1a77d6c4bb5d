// Bakes everything that is heard: a clip for each score and for each recipe.
#include <fmt/core.h>

#include <map>
#include <set>

#include "bake/common/baker.h"
#include "bake/common/cache.h"
#include "bake/sounds/music.h"
#include "bake/sounds/recipe.h"
#include "bake/sounds/recipe_book.h"

namespace {

constexpr std::string_view kSoundCache = "sounds";

struct Clip {
  fs::path file;
  std::string name;
  std::string source;
  std::function<std::string()> bake;
};

// What a recipe sounds like, whatever its level. Noise is seeded by name, so two clips of one recipe differ in every
// sample and yet sound the same.
std::string Likeness(Json sound) {
  sound.erase("level");
  return sound.dump();
}

// The music comes first, since it takes the longest.
std::vector<Clip> ReadClips(const fs::path& assets) {
  std::vector<Clip> clips;
  for (const fs::path& file : FilesUnder(assets / "music", ".score")) {
    const std::string text = ReadFile(file);
    clips.push_back({file, file.stem(), text, [text] { return BakeMusic(ReadScore(text)); }});
  }
  std::map<std::string, std::string> sounds;
  for (const Recipe& recipe : ReadRecipes(assets / "sounds")) {
    const auto [same, isNew] = sounds.emplace(Likeness(recipe.sound), recipe.name);
    if (!isNew) throw AssetError(recipe.file, recipe.name + " is a copy of " + same->second);
    const auto bake = [recipe] { return BakeRecipe(recipe.name, recipe.sound); };
    clips.push_back({recipe.file, recipe.name, recipe.sound.dump(), bake});
  }
  return clips;
}

std::string BakeOrRecall(const Clip& clip) {
  const CacheEntry cached(kSoundCache, fmt::format("{} {} {}", ROTWALL_BAKER_HASH, clip.name, clip.source));
  if (auto remembered = cached.Read()) return std::move(*remembered);
  std::string wav = clip.bake();
  cached.Write(wav);
  return wav;
}

void Bake(const fs::path& assets, const fs::path& baked) {
  const std::vector<Clip> clips = ReadClips(assets);
  const auto outputOf = [&baked](const Clip& clip) { return baked / "sounds" / (clip.name + ".wav"); };

  std::set<fs::path> outputs;
  for (const Clip& clip : clips) {
    if (!outputs.insert(outputOf(clip)).second) throw AssetError(clip.file, "a score is called " + clip.name + " too");
  }
  for (const fs::path& file : FilesUnder(baked / "sounds", ".wav")) {
    if (!outputs.contains(file)) fs::remove(file);
  }
  InParallel(clips.size(), [&](std::size_t i) {
    std::string wav;
    Blaming(clips[i].file, [&] { wav = BakeOrRecall(clips[i]); });
    const fs::path output = outputOf(clips[i]);
    if (!fs::exists(output) || ReadFile(output) != wav) WriteFile(output, wav);
  });
  ForgetUnusedEntries(kSoundCache);
}

}  // namespace

int main(int argc, char** argv) { return RunBaker(argc, argv, Bake); }
