// Dresses, arms and tears the game's real actors, and poses them by hand.
#include "pilot/gallery_figures.h"

#include <fmt/core.h>

#include "actors/enemy.h"
#include "actors/human.h"
#include "actors/model_attachment.h"
#include "definitions/creatures.h"
#include "definitions/guns.h"
#include "definitions/hats.h"
#include "definitions/save_data.h"
#include "definitions/skins.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_template.h"
#include "engine/skeleton/skeleton.h"
#include "pilot/gallery_sheet.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStripLength = 8;

constexpr std::array kEnemies{&G::cr_bluefat, &G::cr_dinergirl, &G::cr_granny, &G::cr_mustache,
                              &G::cr_police,  &G::cr_rocker,    &G::cr_witch};

// Bare hands, and one weapon for each grip.
constexpr std::array<const G::GunType*, 5> kGrips{nullptr, &G::gun_shotgun, &G::gun_grenade, &G::gun_axe,
                                                  &G::gun_pistol};

// Holds the creature still at a share of the animation, from 0 for its start to 1 for its end: a
// share of 0.5 in an animation of 0.8 s is the pose at 0.4 s.
void Pose(Creature& creature, std::string_view animation, float share = 0) {
  Skeleton& skeleton = *creature.skelAnim;
  const auto entry = skeleton.Play(0, animation, false);
  entry->time = entry->duration * share;
  skeleton.Pose();
  // The attachments are updated after the skeleton has its new pose, and by hand, since no frame
  // of the game runs in between. Those of other skeletons are left alone.
  for (ModelAttachment& attachment : ModelAttachment::all) {
    if (attachment.skelAnim == &skeleton) attachment.OnLateFrame();
  }
}

// The stage is cleared before the human is made, because ClearStage switches off whatever can be
// drawn at that moment. Pose comes last, so that it also carries along what skin, weapon and hat
// have put on.
Human& StageHuman(const G::SkinType& skin, const G::GunType* gun, const G::HatType* hat = nullptr) {
  ClearStage();
  auto& human = Instantiate("prefabs/human").Add<Human>();
  human.SetSkin(skin);
  human.SetGun(gun);
  human.GiveHat(hat);
  human.OnLateFrame();
  Pose(human, "idle");
  return human;
}

// Unlike the human's prefab, to which StageHuman adds the Human, an enemy's prefab must already
// hold its Enemy component.
Enemy& StageEnemy(const G::CreatureType& type) {
  ClearStage();
  auto& enemy = Instantiate(type.prefab).Require<Enemy>();
  enemy.SetType(type);
  enemy.Object().scale = {type.scale0, type.scale0, 1};
  Pose(enemy, "idle");
  return enemy;
}

void WriteCostumes(const fs::path& folder) {
  // One column for each grip puts each costume on a row of its own. The first cell has bare hands
  // and bears the costume's name, the others the weapon's.
  Sheet sheet(folder, "costumes", {static_cast<int>(kGrips.size()), 6, 320, 280});
  for (const G::SkinType* skin : G::skins) {
    for (const G::GunType* gun : kGrips) {
      StageHuman(*skin, gun);
      sheet.Add(gun ? gun->name : skin->name, {0.6f, 1.35f}, 1.75f);
    }
  }
  sheet.Finish();
}

void WriteHats(const fs::path& folder) {
  Sheet sheet(folder, "hats", {static_cast<int>(G::hats.size()), 9, 140, 170});
  for (const G::SkinType* skin : G::skins) {
    for (const G::HatType* hat : G::hats) {
      StageHuman(*skin, nullptr, hat);
      // The camera's height follows the skin's scale to stay with the head: a scale of 0.9 puts
      // the centre at 2.07 instead of 2.3.
      sheet.Add(hat->name, {0.05f, 2.3f * skin->scale}, 1.4f);
    }
  }
  sheet.Finish();
}

// A small diamond on a point of the held picture.
void MarkAnchor(const Human& human, Vec3 anchor, Color color) {
  constexpr float kSize = 0.07f;
  constexpr float kInFront = -10;
  SceneObject& object = SceneObject::Create("anchor");
  // The anchor is given in the frame of the held picture, so it goes through that frame into the
  // world. The mark is not attached to the weapon and is right only for the pose held now.
  object.position = Vec3(human.gunAttach->Object().WorldFrame().Point(Vec2(anchor)), kInFront);
  object.angle = 45;
  auto& mark = object.Add<Image>();
  mark.sprite = Sprite::Expect("white");
  mark.size = Vec2(kSize);
  mark.color = color;
}

// The trigger is marked green, the muzzles red, and blue the spot where the costume's fist is drawn, which the
// code puts at `hand1` times the weapon's scale rather than at `hand1` itself.
void WriteWeapons(const fs::path& folder) {
  std::vector<const G::GunType*> guns(G::guns.begin(), G::guns.end());
  guns.insert(guns.end(), {&G::gun_coin, &G::gun_star, &G::gun_box});
  Sheet sheet(folder, "weapons", {4, 4, 460, 340});
  for (const G::GunType* gun : guns) {
    const Human& human = StageHuman(G::skin_dude, gun);
    const G::GunData& data = *gun->data;
    MarkAnchor(human, data.trigger, {0, 1, 0});
    // A zero vector stands for an anchor that the weapon does not have, here and for the muzzles
    // below, so it gets no mark.
    if (data.hand1 != Vec3()) MarkAnchor(human, data.hand1 * gun->scale0, {0, 0.5f, 1});
    for (const Vec3& muzzle : {data.muzzle, data.muzzle2, data.muzzle3, data.muzzle4}) {
      if (muzzle != Vec3()) MarkAnchor(human, muzzle, {1, 0, 0});
    }
    sheet.Add(data.name, {0.8f, 1.3f}, 1.6f);
  }
  sheet.Finish();
}

void WriteEnemies(const fs::path& folder) {
  using Tear = void (Creature::*)(float, int, int);
  constexpr std::array<std::pair<const char*, Tear>, 3> kTears{
      {{"head", &Creature::BlowUpHead}, {"torso", &Creature::BlowUpTorso}, {"leg", &Creature::BlowUpLeg}}};
  // Set before the first enemy is torn, and not set back, so it also holds for the sheets written
  // after this one.
  SaveData::instance->SetBool(SaveData::EBoolValue::BloodMode, true);
  // A column for the whole enemy and one for each tear give every type its own row. Seven types
  // make 28 cells and the officer below one more, so the sheet takes a page of 16 and a page of
  // 13.
  Sheet sheet(folder, "enemies", {1 + static_cast<int>(kTears.size()), 4, 400, 380});
  const auto add = [&](std::string_view label) { sheet.Add(label, {-0.2f, 1.75f}, 2.15f); };
  for (const G::CreatureType* type : kEnemies) {
    StageEnemy(*type);
    add(type->name);
    // Each tear starts from a fresh enemy, so that the damage does not add up from cell to cell.
    for (const auto& [part, tear] : kTears) {
      (StageEnemy(*type).*tear)(1, 0, 0);
      add(part);
    }
  }
  Enemy& officer = StageEnemy(G::cr_police);
  // Health is cut to a quarter before the blow lands. The blow's sign is the reverse of the
  // officer's face, so a face of 1 gives -1.
  officer.hp = officer.hp0 / 4;
  Damage fromTheFront{.sign = static_cast<float>(-officer.face)};
  officer.ApplyDamage(fromTheFront, false);
  add("shield broken");
  sheet.Finish();
}

// What is put together from several pictures.
void WriteProps(const fs::path& folder) {
  struct Prop {
    const char* name;
    Vec2 centre;
    float halfHeight;
  };
  // The four props fill the page exactly, so the last Add writes it and Finish finds nothing left.
  Sheet sheet(folder, "props", {2, 2, 800, 520});
  for (const Prop& prop : {Prop{"wall", {0.5f, -1}, 4}, Prop{"wall2", {0.5f, -1}, 4}, Prop{"truck", {0.2f, 2}, 3.2f},
                           Prop{"scooter", {0, -0.2f}, 1.8f}}) {
    ClearStage();
    Instantiate(fmt::format("prefabs/{}", prop.name));
    sheet.Add(prop.name, prop.centre, prop.halfHeight);
  }
  sheet.Finish();
}

// `stage` brings on a fresh actor for each strip, since an animation may leave its pieces changed.
void WriteStrips(const fs::path& folder, std::string_view name,
                 const std::function<Creature&(std::string_view)>& stage) {
  Sheet sheet(folder, fmt::format("animations-{}", name), {kStripLength, 8, 250, 200});
  // The first actor is staged only to ask for the names of its animations. The next call to
  // `stage` clears it away before any cell is drawn.
  for (const std::string_view animation : stage({}).skelAnim->AnimationNames()) {
    Creature& creature = stage(animation);
    for (int i = 0; i < kStripLength; ++i) {
      // Dividing by 7 rather than 8 makes the strip show both the first and the last moment. An
      // animation of 1.4 s is sampled every 0.2 s.
      Pose(creature, animation, static_cast<float>(i) / (kStripLength - 1));
      sheet.Add(i == 0 ? std::string(animation) : fmt::format("{:.2f} s", creature.skelAnim->Current(0)->time),
                {0, 1.7f}, 2.4f);
    }
  }
  sheet.Finish();
}

// Picks what the human holds in a strip. A gun that names the animation as its shootAnim comes
// first, and the fixed choices apply only when there is none. Anything unmatched, such as "idle",
// gets the shotgun.
const G::GunType* WeaponFor(std::string_view animation) {
  const auto found = std::ranges::find(G::guns, animation, &G::GunType::shootAnim);
  // The test for an empty name keeps a gun with an empty shootAnim from counting as a match.
  if (found != G::guns.end() && !animation.empty()) return *found;
  if (animation == "toss") return &G::gun_coin;
  return animation.starts_with("melee") ? &G::gun_dagger : &G::gun_shotgun;
}

}  // namespace

void WriteFigureSheets(const fs::path& folder) {
  WriteCostumes(folder);
  WriteHats(folder);
  WriteWeapons(folder);
  WriteEnemies(folder);
  WriteProps(folder);
  WriteStrips(folder, "human",
              [](std::string_view animation) -> Creature& { return StageHuman(G::skin_dude, WeaponFor(animation)); });
  // An enemy's look does not depend on the animation, so the lambda ignores the name and stages
  // the same type each time.
  for (const G::CreatureType* type : kEnemies) {
    WriteStrips(folder, fs::path(type->prefab).filename().string(),
                [type](std::string_view) -> Creature& { return StageEnemy(*type); });
  }
}
