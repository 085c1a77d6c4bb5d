// Carries out the developer's one-shot switches.
#include "shell/dev/jx_debug.h"

#include <fmt/core.h>

#include "actors/drop_thing.h"
#include "actors/player.h"
#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/system.h"
#include "engine/scene/fields.h"
#include "missions/dialog.h"
#include "missions/perks.h"
#include "missions/quest.h"
#include "missions/reward_choices.h"
#include "shell/game.h"
#include "shell/settings.h"
#include "toolkit/multi_line_text.h"
#include "toolkit/random_draws.h"
#include "toolkit/sounds.h"

namespace {

// Polls a set of public flags every frame and acts on those that are on. Most are one-shots, which
// Take reads and switches off in one step, so each acts once per switching on. RunOneShots can
// carry out several in a frame, while RunExclusiveSwitch stops at the first that it finds. The hat
// offset and the camera unlock are not taken, and go on working for as long as they are on.
constexpr int kScreenshotMagnification = 4;
constexpr int kScreenshotNames = 100000;
constexpr int kCoinGift = 50000;
constexpr int kStarGift = 50;
constexpr float kDropHeight = 0.1f;

// Whether the switch was on. It is off afterwards.
bool Take(bool& oneShot) { return std::exchange(oneShot, false); }

void SaveScreenshot() {
  const std::string& chosen = Settings::Current().screenshotFolder;
  // Without a chosen folder in the settings, the picture goes to the data folder.
  const std::filesystem::path folder = chosen.empty() ? System::DataFolder() : chosen;
  const std::filesystem::path file = folder / fmt::format("{}.png", G::RandomInt(1, kScreenshotNames));
  const bool saved = Engine::Current().Capture(kScreenshotMagnification).SavePng(file);
  Log::Print(fmt::format("{} {}", saved ? "saved" : "cannot write", file.string()));
}

void OfferTwoPerks() {
  // Create has already made the title when it returns, so label1 can be used here, before the
  // first frame.
  RewardChoices::Create({&G::perk_ammo, &G::perk_drive}).label1->Apply();
  PlaySound(&JxAudio::reward3);
}

// The last argument lies 0.1 below the given position: for a y of 2 it is 1.9.
void DropTestItem(Vec3 position) { DropThing::Create(DropThing::type_debug, position, position.y - kDropHeight); }

void Hurt(Human& human) {
  Damage damage;
  human.ApplyDamage(damage, true);
}

// Each arrow leads from the figure at level 1 to the one at the highest level.
void PrintGunFigures() {
  constexpr int kTop = G::MaxWeaponLevel;
  for (const G::GunType* gun : G::guns) {
    Log::Print(fmt::format("{} | damage {} -> {} | ammo {} -> {} | ammocharge {} -> {}", gun->name, gun->CalcDamage(1),
                           gun->CalcDamage(kTop), gun->CalcAmmo(1), gun->CalcAmmo(kTop), gun->CalcReplenishD(1),
                           gun->CalcReplenishD(kTop)));
  }
}

// Tells apart a missing object, an object without the component, and a dialog that has no current
// line, which gives "Sequence: none".
std::string DescribeDialog() {
  const SceneObject* object = SceneObject::Find("dialog");
  if (!object) return "no Dialog";
  const Dialog* dialog = object->Get<Dialog>();
  if (!dialog) return "no Dialog component";
  return fmt::format("Sequence: {}", dialog->curr ? DialogModeName(dialog->curr->mode) : "none");
}

}  // namespace

void JxDebug::Load(Fields& fields) { fields.Read("keyboardControls", keyboardControls); }

void JxDebug::OnCreate() {
  Comp::OnCreate();
  instance = this;
}

void JxDebug::OnFrame() {
  RunOneShots();
  RunExclusiveSwitch();
  if (hatOffset) game->player->CheckHatOffsetManual({hatOffsetX, hatOffsetY, 0});
}

void JxDebug::RunOneShots() {
  if (Take(screenshot)) SaveScreenshot();
  if (Take(temp)) Log::Print(SaveData::instance->PlayerSkin().name);
  // Take comes first, so the switch goes off even if the perks screen is already open and nothing
  // happens.
  if (Take(temp2) && !Perks::instance) Instantiate("prefabs/perks");
  if (Take(temp3)) OfferTwoPerks();
  if (Take(temp4)) DropTestItem(game->player->Object().position);
  // Here the save data is tested first, so the switch stays on and waits until there is some.
  if (SaveData::instance && Take(unlockEverything)) UnlockEverything(*SaveData::instance);
  if (Take(dumpAnims)) Instantiate("prefabs/anims");
  if (Take(dumpGunDamagesAndData)) PrintGunFigures();
  if (Take(switchWeapon)) Human::all.First()->SetGun(G::RandomElement(G::guns));
  if (Take(printLatestSequence)) {
    Log::Print("finding sequence...");
    Log::Print(DescribeDialog());
  }
  if (Take(beginQuest)) {
    // Set first, since BeginQuest is not told which quest to begin.
    game->currQuestType = &G::quest5b;
    game->BeginQuest();
  }
  if (Take(questWin)) WinQuest();
}

// Of these, only one runs in a frame.
void JxDebug::RunExclusiveSwitch() {
  // Switches further down stay on for a later frame. With hurtHumans and giveCoins both on, the
  // humans are hurt in this frame and the coins come in the next.
  if (Take(hurtHumans)) {
    for (Human& human : Human::all) Hurt(human);
  } else if (Take(killPlayer)) {
    game->player->Die();
  } else if (Take(killHumansNotPlayer)) {
    for (Human& human : Human::all) human.Die();
  } else if (Take(giveCoins)) {
    game->GiveCoins(kCoinGift, true);
  } else if (Take(giveStars)) {
    game->GiveStars(kStarGift, true);
  } else if (unlockCam) {
    // Repeated in each frame that gets this far, so a restriction or focus set by a scene in the
    // meantime is lifted again.
    game->camRestrict = game->camRestrictHumans = false;
    game->objForCamToFocusOn = nullptr;
  }
}

// Writes level 1 for every gun, hat and skin in the catalogue, whatever level was saved before.
void JxDebug::UnlockEverything(SaveData& save) {
  for (const G::GunType* gun : G::guns) save.SavedGun(gun)->level = 1;
  for (const G::HatType* hat : G::hats) save.SavedHat(hat)->level = 1;
  for (const G::SkinType* skin : G::skins) save.SavedSkin(skin)->level = 1;
}

void JxDebug::WinQuest() {
  // Without a running quest the switch is used up and has no effect.
  if (Quest::instance) Quest::instance->Win();
}
