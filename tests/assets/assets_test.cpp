// Whatever the code and the catalogue name is among the assets, and every asset is sound and of use.
#include <regex>
#include <set>

#include "actors/enemy.h"
#include "actors/player.h"
#include "assets/quotations.h"
#include "definitions/catalogue.h"
#include "engine/core/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen_filter.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/skeleton/figure.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using Paths = std::set<std::string, Assets::PathLess>;

// The sources and assets are read from the project's own folder, which is the parent of the tests'
// folder.
const fs::path kProject = fs::path(ROTWALL_TESTS_DIR).parent_path();
constexpr std::array kEnemies{&G::cr_bluefat, &G::cr_dinergirl, &G::cr_granny, &G::cr_mustache,
                              &G::cr_police,  &G::cr_rocker,    &G::cr_witch};

// The engine names nothing of the game's.
std::vector<Quotation> InCode() {
  std::vector<Quotation> all;
  for (const auto& layer : fs::directory_iterator(kProject / "src")) {
    // Only the last part of the path is compared, so just the layer called engine is left out.
    if (layer.path().filename() != "engine") std::ranges::move(QuotationsIn(layer), std::back_inserter(all));
  }
  return all;
}

// The quotations in statements that match.
std::vector<Quotation> InStatements(const char* pattern) {
  const std::regex wanted(pattern);
  std::vector<Quotation> found = InCode();
  // The pattern is tried on the whole statement, so every quotation in a matching one is kept,
  // save empty ones.
  std::erase_if(found, [&](const Quotation& q) { return q.text.empty() || !std::regex_search(q.statement, wanted); });
  // If a function is renamed, its pattern finds nothing. That fails here, where the loops of the
  // callers would pass without checking anything.
  EXPECT_FALSE(found.empty()) << "no statement matches " << pattern;
  return found;
}

// Paths, and the names of child objects.
Paths InTemplates() {
  // Takes every quoted text, the names of fields as well, so it holds more than paths. What is
  // found here is named somewhere, but not in a given role.
  Paths texts;
  for (const Quotation& quotation : QuotationsIn(kProject / "assets/templates")) texts.insert(quotation.text);
  for (const Quotation& quotation : QuotationsIn(kProject / "assets/scene.json")) texts.insert(quotation.text);
  return texts;
}

// The paths that the code puts together, and so never spells out.
Paths Composed() {
  Paths paths;
  for (const G::GunType* gun : G::guns) paths.insert(gun->sprite);
  for (const G::HatType* hat : G::hats) paths.insert(hat->sprite);
  for (const G::PerkType* perk : G::perks) paths.insert(perk->sprite);
  for (const G::SkinType* skin : G::skins) paths.insert({skin->head, skin->hand});
  for (const G::CreatureType* enemy : kEnemies) paths.insert(enemy->prefab);
  for (const G::GunData* data : G::gunDatas) {
    // The coin and the star have their pictures with the interface, the rest with the guns.
    paths.insert((data == &G::gd_coin || data == &G::gd_star ? "ui/" : "guns/") + data->sprite);
  }
  for (const G::QuestType* mission : G::quests) {
    // The list of missions may have empty entries, which are skipped.
    if (mission) paths.insert({"prefabs/" + mission->wall, "places/" + mission->bg});
  }
  for (const G::Zone* zone : G::zones) paths.insert("places/" + zone->bg);
  // A mission or zone without a background leaves the bare folder behind. It is taken out after
  // both loops, since either can add it.
  paths.erase("places/");
  for (const Quotation& quotation : InCode()) {
    // Each firework in the code has a second effect, whose name has Cluster at the end.
    if (quotation.text.starts_with("peffs/Firework")) paths.insert(quotation.text + "Cluster");
  }
  // Ranges are written in brackets. The tenth chest stands apart because the others have a leading
  // zero.
  for (const char* numbered : {"ui/corner[1:4]", "chests/0[1:9]", "chests/10"}) {
    for (const std::string& path : Expand(numbered)) paths.insert(path);
  }
  return paths;
}

// A path may mean a sprite, a template, a material or a fragment shader, and being found as any
// one of them is enough.
bool Exists(const std::string& path) {
  return Sprite::Find(path) || ObjectTemplate::Find(path) || Material::Find(path) ||
         fs::exists(Assets::Folder() / "shaders" / (path + ".frag"));
}

const Figure& FigureOf(const G::CreatureType& type) {
  // An enemy's figure is called after the last part of its prefab's path. The human is told by its
  // address and has a fixed name.
  const Figure* figure = Figure::Find(&type == &G::cr_human ? "human" : fs::path(type.prefab).filename().string());
  // Throwing ends the test with the creature's name, and lets callers use the reference without a
  // check.
  if (!figure) throw std::runtime_error("no figure for " + type.name);
  return *figure;
}

// Each list is a pointer to a member of Figure, and the name must be in all of those given. Has
// with joints and slots thus asks for a joint and a slot of that name.
template <auto... Lists>
bool Has(const Figure& figure, std::string_view name) {
  return ((IndexOfNamed(figure.*Lists, name) != kNone) && ...);
}

constexpr auto HasAnimation = Has<&Figure::clips>;
constexpr auto HasPiece = Has<&Figure::pieces>;

// Here either list will do, whereas Has with both would ask for both.
bool HasSlotOrPiece(const Figure& figure, std::string_view name) {
  return Has<&Figure::slots>(figure, name) || HasPiece(figure, name);
}

using AssetsTest = GameTest;

TEST_F(AssetsTest, EveryPathThatIsNamedExists) {
  // At least one slash is needed, so a plain name such as "melee3" is passed over. Brackets and
  // colons are let through for the numbered ranges.
  const std::regex pathLike(R"(\w+(/[\w\[\]:]+)+)");
  const Paths inTemplates = InTemplates();
  // A path may also lead to a child object. Each part must then be named in the templates or the
  // scene, though not that the parts lie inside one another.
  const auto leadsToChild = [&](const fs::path& path) {
    return std::ranges::all_of(path, [&](const fs::path& name) { return inTemplates.contains(name.string()); });
  };
  for (const Quotation& quotation : InCode()) {
    // A stem is only the start of a path that is put together later. Composed gives those in full.
    if (quotation.isStem || !std::regex_match(quotation.text, pathLike)) continue;
    for (const std::string& path : Expand(quotation.text)) {
      EXPECT_TRUE(Exists(path) || leadsToChild(path)) << path << " in " << quotation.file;
    }
  }
  // A shader's name may have no slash and so escape the pattern above, so shaders are found by the
  // calls that take them.
  for (const Quotation& shader : InStatements(R"(pass\.(Run|Overlay)\()"))
    EXPECT_TRUE(Exists(shader.text)) << shader.text;
  for (const std::string& path : Composed()) EXPECT_TRUE(Exists(path)) << path;
}

TEST_F(AssetsTest, EverySpriteIsUsed) {
  Paths used = Composed();
  used.merge(InTemplates());
  // Every quotation counts here, whether or not it looks like a path.
  for (const Quotation& quotation : InCode()) {
    for (const std::string& path : Expand(quotation.text)) used.insert(path);
  }
  // The build makes the program's icon of it.
  used.insert("ui/app_icon");
  for (const Sprite* sprite : Sprite::All()) EXPECT_TRUE(used.contains(sprite->path)) << sprite->path;
}

// A file's name says whose figure it means. The enemies' files also hold what only one kind of enemy does.
TEST_F(AssetsTest, TheFiguresHaveWhatTheCodeNames) {
  // Each row pairs the statements that name something of a figure with the check for where that
  // name must be found.
  const struct {
    const char* statements;
    bool (*has)(const Figure&, std::string_view);
  } uses[] = {
      {R"(\b(SetAnim|AddAnim|IsAnim|DoAnimThenIdle)\(|(AnimName|idleAnim|kComboStrikes) =)", HasAnimation},
      {R"(\b(FindBone|WorldPositionOf)\("")", Has<&Figure::joints>},
      {R"(\bBlowUp\(|Attach\(\*skelAnim|kGrips =)", Has<&Figure::joints, &Figure::slots>},
      {R"(\b(SetPiece|SetAttachmentIfAvailable)\((""|slot|leg)|kArms =)", HasSlotOrPiece},
  };
  for (const auto& use : uses) {
    for (const Quotation& name : InStatements(use.statements)) {
      const auto has = [&](const G::CreatureType* type) { return use.has(FigureOf(*type), name.text); };
      const auto in = [&](std::string_view files) { return name.file.starts_with(files); };
      const auto enemies = std::ranges::count_if(kEnemies, has);
      // The human figure must have the name, unless a rule below says otherwise.
      bool found = has(&G::cr_human);
      // This code runs for every creature, so all the enemies must have the name too.
      if (in("creature") || in("animation")) found &= enemies == std::ssize(kEnemies);
      // Has to come after the line above, because "creature_gore" also starts with "creature". It
      // lifts the demand on the human figure.
      if (in("creature_gore")) found = enemies == std::ssize(kEnemies);
      // One enemy that has the name is enough.
      if (in("enemy")) found = enemies > 0;
      // These names are looked up in the figure "anims" and in no other.
      if (in("table_dumps")) found = use.has(*Figure::Find("anims"), name.text);
      EXPECT_TRUE(found) << name.text << " in " << name.file;
    }
  }
}

TEST_F(AssetsTest, TheFiguresHaveWhatTheCatalogueNames) {
  const Figure& human = FigureOf(G::cr_human);
  for (const G::SkinType* skin : G::skins) EXPECT_TRUE(Has<&Figure::skins>(human, skin->prefix)) << skin->prefix;
  for (const G::GunType* gun : G::guns) {
    // A gun may do without a shooting animation, but one that is named must exist.
    EXPECT_TRUE(gun->shootAnim.empty() || HasAnimation(human, gun->shootAnim)) << gun->shootAnim;
  }
  for (const std::string& death : Expand(G::cr_human.dieAnims)) EXPECT_TRUE(HasAnimation(human, death)) << death;

  for (const G::CreatureType* enemy : kEnemies) {
    SCOPED_TRACE(enemy->name);
    const Figure& figure = FigureOf(*enemy);
    for (const std::string& death : Expand(enemy->dieAnims)) EXPECT_TRUE(HasAnimation(figure, death)) << death;
    for (const std::string& torn : {enemy->gib_head, enemy->gib_torso, enemy->gib_leg, enemy->gib_arm}) {
      for (const std::string& piece : Expand(torn)) {
        // An empty name or "none" stands for no piece.
        EXPECT_TRUE(piece.empty() || piece == "none" || HasPiece(figure, piece)) << piece;
      }
    }
  }
}

TEST_F(AssetsTest, EveryEventHasAMethodAndEveryMethodAnEvent) {
  Start();
  pilot->Step();
  // Filled by every clip of every figure first. The loop at the end needs it complete, or it would
  // blame methods whose events come later.
  std::set<std::string> fired;
  const auto expectMethods = [&fired](const Behaviour& actor, const Figure& figure) {
    for (const Figure::Clip& clip : figure.clips) {
      for (const Figure::Event& event : clip.events) {
        fired.insert(event.name);
        // Looks the event up in the methods of a live actor, so an event without a method shows
        // here and not in play.
        EXPECT_TRUE(actor.Methods().Find(event.name)) << event.name << " in " << clip.name << " of " << figure.name;
      }
    }
  };
  expectMethods(*Game::instance->player, FigureOf(G::cr_human));
  for (const G::CreatureType* enemy : kEnemies)
    expectMethods(*Instantiate(enemy->prefab).Get<Enemy>(), FigureOf(*enemy));
  for (const Quotation& method : InCode()) {
    // The other way round: a name in the code that starts with "ev_" must be fired by some clip.
    EXPECT_TRUE(!method.text.starts_with("ev_") || fired.contains(method.text)) << method.text;
  }
}

// A wrong field, sprite or figure counts as an error, which fails the test.
TEST_F(AssetsTest, EveryTemplateCanBeCopied) {
  Start();
  pilot->Step();
  for (const std::string& path : ObjectTemplate::AllPaths()) {
    // Counted afresh for each template, so a failure names the one that caused it.
    const int errors = Log::ErrorCount();
    Instantiate(path);
    EXPECT_EQ(Log::ErrorCount(), errors) << path;
  }
}

// An effect removes itself only once all its systems are over, so one looping child would keep it for ever.
TEST_F(AssetsTest, EveryEffectEndsUnlessTheCodeEndsIt) {
  constexpr int kLongestFrames = 150;
  // Effects that go on until the code stops them. A new looping effect has to be added here, and
  // one that no longer loops taken out.
  const Paths endless{
      "BlasterPink2",  "bubbler",           "ChargePurple", "DustCalmSphere",     "Flamethrower",
      "FogHeavy",      "FogLively",         "RayGunBullet", "RewardChargeBlue",   "RewardRegenerateBlue",
      "RustGunBullet", "RustGunBulletBaby", "StunStars",    "TruckSmokeDarkSoft", "UnlockAura"};
  Start();
  for (const fs::path path : ObjectTemplate::AllPaths()) {
    if (path.parent_path() != "peffs") continue;
    // A plain bullet is only a picture.
    const ParticleSystem* effect = Instantiate(path.string()).Get<ParticleSystem>();
    if (!effect) continue;
    // Only the particles are moved on, without running the game's frames.
    for (int frame = 0; frame < kLongestFrames; ++frame) ParticleSystem::UpdateAll(Time::kPhysicsStep);
    // Works both ways: an effect on the list must still be alive, and any other must be over.
    EXPECT_EQ(effect->IsAlive(), endless.contains(path.filename().string())) << path;
  }
}

// A shader that does not compile counts as an error.
TEST_F(AssetsTest, EveryShaderCompiles) {
  // A shader is run through a FilterPass, which is handed out only while a frame is drawn. So the
  // check is itself a filter.
  struct EveryShader : ScreenFilter {
    void OnRenderFrame(FilterPass& pass) override {
      const fs::path folder = kProject / "assets/shaders";
      for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        // Shaders are named by their path inside the folder, without the extension.
        pass.Run(file.path().lexically_relative(folder).replace_extension().string());
        ++count;
      }
    }
    int count = 0;
  };
  Engine engine({.viewSize{160, 90}});
  SceneObject& camera = SceneObject::Create();
  camera.Add<Camera>();
  const auto& filter = camera.Add<EveryShader>();
  engine.Draw();
  // Had the filter not been called, or the folder been empty, no error would have come up either.
  // The count rules that out.
  EXPECT_GT(filter.count, 0);
}

}  // namespace
