// Loads, starts and saves the game, and puts the saved options and equipment to use.
#include "actors/enemy.h"
#include "actors/player.h"
#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "missions/dialog.h"
#include "missions/human_hud_currency.h"
#include "shell/controls.h"
#include "shell/dev/jx_debug.h"
#include "shell/game.h"
#include "toolkit/alert.h"
#include "toolkit/jx_audio.h"

namespace {

// Loading or starting a game fills saveData_, and the player, the options and the currency display
// are then brought in line with it. An ordinary save is not written at once: SaveGame books the
// write a quarter of a second ahead, and FlushSave carries out a booked write early when the app
// pauses or quits. Both ways end in SaveGame_Final, which writes nothing until a game has been
// loaded or started.
constexpr std::string_view kWriteCall = "SaveGame_Final";
constexpr float kGatherTime = 0.25f;
constexpr float kNoticeTime = 3;

constexpr float kDemoEnemyDistance = 5;

// The ride's script moves the game to the forest long before it counts the win, and saves then. A file from in between
// would hold a forest without Bruce, from which no road leads on or back.
bool IsArrivingInTheForest(const SaveData& save) {
  return Dialog::instance && save.zone == G::kForestZone && !save.QuestCompleted(&G::quest5);
}

}  // namespace

void Game::TryToLoadGame() {
  if (JxDebug::instance->newsave || JxDebug::instance->customsave) {
    NewGame();
  } else {
    LoadGame();
  }
  ResetPlayerWeaponsFromSave();
  hudcurr->UpdateAmounts();
  CircleFadeToBlack();
  // The town is built only after the time the iris takes to close, so the change happens out of
  // sight.
  CallAfter("ProceedWithSaveOrNew", circleFadeDur);
}

void Game::ProceedWithSaveOrNew() {
  Controls::instance->AsWeapons();
  SetInterfaceActive(true);
  // GoBackToTown_Final picks the town from nextzone, so this has to be set before the call.
  nextzone = saveData_->zone;
  nextbg.clear();
  GoBackToTown_Final();
}

void Game::LoadGame() {
  ForcedPrint("morva loading game " + saveFile_.Path());
  const SaveFile::LoadResult result = saveFile_.Load(*saveData_);
  // Until this is set SaveGame_Final refuses to write, so an early save cannot put unfilled data
  // over the player's file.
  saveOpened_ = true;
  if (result == SaveFile::LoadResult::Loaded) {
    ForcedPrint("morva loaded save game");
  } else {
    if (result == SaveFile::LoadResult::Unusable) ForcedPrint("morva no save game, creating new");
    NewSaveData();
  }

  // Patching comes before the options and the player's figures, which are worked out from this
  // data.
  saveData_->Patch();
  ApplyOptions();
  player->RecalcLife();
  player->RecalcRunSpeed();
}

void Game::NewSaveData() {
  saveData_->Reset();
  saveData_->Patch();
  // Has to precede the instant save below, which would otherwise be turned away.
  saveOpened_ = true;
  SaveGame(true, false);
  ApplyOptions();
}

void Game::NewGame() {
  NewSaveData();
  player->GiveHat(nullptr);
  if (JxDebug::instance->customsave) ApplyDeveloperPreset();

  if (const G::GunType* gun = saveData_->GunEquipped(0)) player->BindGun(gun, 0, Human::kSavedLevel);
  player->SetGun(0);
  player->RecalcRunSpeed();
  hudcurr->UpdateAmounts();
  objForCamToFocusOn = &player->Object();

  if (!G::jx_twoEnemiesForDemo) return;
  for (const float offset : {kDemoEnemyDistance, -kDemoEnemyDistance}) {
    Enemy& enemy = CreateEnemy(G::cr_bluefat);
    enemy.MoveTo(player->Object().position + Vec3(offset, 0, 0));
    enemy.rigid->velocity = {};
  }
}

// The write inside NewSaveData happens before the values below are set, so the file first holds a
// plain new game.
void Game::ApplyDeveloperPreset() {
  NewSaveData();
  SaveData& save = *saveData_;
  save.zone = G::kSafeHouseZone;
  save.beatIntro = true;
  save.playedIntro = true;
  save.lvl = 10;
  save.skillPoints = 5;
  JxDebug::UnlockEverything(save);
  save.EquipGun(0, &G::gun_gatling);
}

// GoBackToTown_Final calls this as well, so whatever a mission put in the player's hands gives way
// to the saved equipment.
void Game::ResetPlayerWeaponsFromSave() {
  player->SetSkin(saveData_->PlayerSkin());
  for (int slot = 0; slot < Controls::kButtons; ++slot) {
    player->BindGun(saveData_->GunEquipped(slot), slot, Human::kSavedLevel);
  }
  player->SetGun(0);
  player->GiveHat(saveData_->EquippedHat());
  player->SwapWeapon(0);
}

void Game::SaveGame(bool instant, bool announce) {
  // The last caller decides: a quiet save that comes while an announced one is still waiting
  // silences its notice.
  save_announce = announce;
  if (instant) {
    SaveGame_Final();
  } else {
    // The write is booked by its method's name, so kWriteCall must match SaveGame_Final, and
    // FlushSave finds the call by the same name.
    ReInvoke(kWriteCall, kGatherTime);
  }
}

void Game::SaveGame_Final() {
  if (!saveOpened_ || IsArrivingInTheForest(*saveData_)) return;
  const FileResult written = saveFile_.Write(*saveData_);
  // A failed write is reported even when the save was meant to be quiet.
  if (!written || save_announce) {
    Alert::instanceTopRight->ChangeText(written ? "Game Saved..." : "Save Failed!", -1, kNoticeTime);
  }
}

void Game::FlushSave() {
  if (!IsCallPending(kWriteCall)) return;
  // Without this the booked call would still come due and write a second time.
  CancelCalls(kWriteCall);
  SaveGame_Final();
}

void Game::OnAppPause() { FlushSave(); }

void Game::OnAppQuit() { FlushSave(); }

void Game::ApplyOptions() {
  using enum SaveData::EBoolValue;
  // A switch missing from the save counts as on, and a missing volume below as full.
  const auto isOn = [this](SaveData::EBoolValue key) { return saveData_->BoolValue(key).value_or(true); };
  const auto volume = [this](SaveData::EFloatValue key) { return saveData_->FloatValue(key).value_or(1); };

  // The sound and the controls are tested because options can be applied before either exists.
  if (JxAudio::instance) JxAudio::instance->audTrack->volume = volume(SaveData::EFloatValue::Music);
  AudioVoice::listenerVolume = volume(SaveData::EFloatValue::SoundEffects);
  if (!WeatherIsOn()) StopRain();
  if (Controls::instance) {
    for (const Ref<JoystickButton>& button : Controls::instance->joyButtons) button->SetEnlarged(isOn(LargeButtons));
    Controls::instance->joystick->SetEnlarged(isOn(LargeJoystick));
  }
  tv80->SetEnabled(isOn(ScreenEffects));
}
