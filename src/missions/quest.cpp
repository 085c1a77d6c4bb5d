// A mission's life from its set-up to its win, and the rules of the modes that only count.
#include "missions/quest.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "actors/drop_thing.h"
#include "actors/enemy.h"
#include "actors/npc.h"
#include "actors/player.h"
#include "actors/scooter.h"
#include "actors/truck.h"
#include "definitions/constants.h"
#include "definitions/creatures.h"
#include "definitions/quests.h"
#include "definitions/save_data.h"
#include "missions/dialog.h"
#include "missions/staging.h"
#include "shell/controls.h"
#include "shell/dev/jx_debug.h"
#include "shell/game.h"
#include "shell/game_over.h"
#include "toolkit/alert.h"
#include "toolkit/random_draws.h"
#include "toolkit/sounds.h"
#include "toolkit/upcalls.h"

namespace {

using G::QuestMode;

// Drives one mission. Begin sets the type and starts the opening dialog; BeginFight turns on
// spawning and sets up the mode. From then on frames, deaths and pickups feed the counters, and
// CheckRules compares them with the goal of the mode. Win, which can take effect only once, calms
// the scene and starts the closing dialog after a pause. `won`, `lost` and `surrendered_` record
// how the mission ended, and most steps look at `type`, so Begin has to come first.
constexpr std::array kHorde{&G::cr_bluefat,  &G::cr_dinergirl, &G::cr_granny,
                            &G::cr_mustache, &G::cr_police,    &G::cr_rocker};

constexpr float kSpawnInterval = 0.5f;
constexpr float kWallFromLeftEdge = 6;
constexpr float kStartingDistance = 500;
constexpr float kPauseBeforeWinScript = 1.25f;
constexpr int kHurriedSeconds = 5;

// Zero takes the ending as well, as in "0 More Brains"; only 1 goes without.
std::string_view PluralFor(int count, std::string_view ending) { return count == 1 ? "" : ending; }

}  // namespace

// Methods that can be called by name, added to those of Comp. Win passes "CreateWinDialog" to
// CallAfter, so a renamed method needs its string changed in both places.
const MethodTable& Quest::Methods() const {
  static const MethodTable table(Comp::Methods(), {{"BeginFight", &Quest::BeginFight},
                                                   {"TruckStart", &Quest::TruckStart},
                                                   {"TruckStart2", &Quest::TruckStart2},
                                                   {"ScooterBegin", &Quest::ScooterBegin},
                                                   {"CreateWinDialog", &Quest::CreateWinDialog}});
  return table;
}

void Quest::OnCreate() {
  Comp::OnCreate();
  Object().name = "quest";
  player = game->player;
  instance = this;
}

void Quest::OnDestroyNow() {
  Comp::OnDestroyNow();
  // A win dialog may still be waiting for its delay, and must not start once the quest is gone.
  CancelAllCalls();
  StopSound(truckEngine);
  if (goingToNextPanel) Alert::instanceTopRight->Fade();
  // BeginFight switches this on for truck missions, so it is put back here for whatever comes
  // next.
  Controls::instance->SetVertical(false);
  instance = nullptr;
}

void Quest::Begin(const G::QuestType& questType) {
  type = &questType;
  distanceToDest = kStartingDistance;
  game->ClearObjects(Game::commonActorsToKeep);
  Staging::SnapCamera(*game, type->x0);
  Dialog::Start(type->seq_begin);
  if (type->mode == QuestMode::DefendWall) {
    // Measured from the left edge of the screen, so the camera is moved to the mission's start
    // first. With that edge at 20, the wall stands at 26.
    Instantiate("prefabs/" + type->wall).position = {game->screen_x0_final() + kWallFromLeftEdge, 0, 0};
  }
}

void Quest::BeginFight() {
  truck = Truck::instance;
  scooter = Scooter::instance;
  if (type->mode == QuestMode::Truck) Controls::instance->SetVertical(true);
  // A mission that is already won still gets its vehicles and controls above, but no new fight.
  if (won) return;

  spawning = true;
  beganFight = true;
  // The player is the usual focus. It is set before BeginMode, so that a mode can point the camera
  // elsewhere.
  game->objForCamToFocusOn = &player->Object();
  BeginMode();

  game->nextzone = -1;
  for (NPC& ally : NPC::all) ally.canbattle = true;
  Controls::instance->AsWeapons();
  player->StopTalkingToNPC();
  player->canUseControls = true;
  // Shows the first progress text in the modes that count kills, and takes in anything counted
  // before the fight began.
  CheckRules();
}

void Quest::BeginMode() {
  switch (type->mode) {
    case QuestMode::Panels:
      containHumansInPanel = true;
      BeginPanel();
      break;
    case QuestMode::DefendWall:
      containHumansInPanel = true;
      focusObject = &Staging::FocusCameraAt(*game, G::MainCameraPosition());
      break;
    case QuestMode::Truck: BeginTruckRide(); break;
    case QuestMode::Scooter: BeginScooterRide(); break;
    case QuestMode::KillXZombies:
    case QuestMode::FindKey:
    case QuestMode::CollectBrains: break;
  }
}

// The clock moves last and only once the fight has begun, so time spent in the opening dialog does
// not count towards a defence.
void Quest::OnFrame() {
  if (GameOver::instance) lost = true;
  if (MaySpawn() && Time::Now() > nextCheckEnemies) Spawn();
  UpdateMode();
  if (beganFight) battleTime += Time::Delta();
}

bool Quest::MaySpawn() const {
  // Each panel has its own quota of enemies; once it is used up, no more come until it is
  // refilled.
  if (type->mode == QuestMode::Panels && numZombiesLeftForThisPart <= 0) return false;
  // Nothing spawns until the truck is there and has a side.
  if (type->mode == QuestMode::Truck && (!truck || truck->side == 0)) return false;
  return spawning;
}

void Quest::Spawn() {
  // Set before the limit is tested, so a full field is looked at again after half a second, not on
  // the next frame.
  nextCheckEnemies = Time::Now() + kSpawnInterval;
  if (Enemy::NumAlive() >= type->maxZombies || G::jx_twoEnemiesForDemo) return;
  game->CreateEnemy(*G::RandomElement(kHorde));
  // Counted in every mode, but MaySpawn reads it only for panels.
  --numZombiesLeftForThisPart;
}

void Quest::UpdateMode() {
  switch (type->mode) {
    case QuestMode::Panels:
      if (goingToNextPanel) FollowToNextPanel();

      // A panel's last enemy may be removed off screen, which is no death.
      if (beganFight) CheckRules();
      break;
    case QuestMode::DefendWall: UpdateDefence(); break;
    case QuestMode::Truck: UpdateTruck(); break;
    case QuestMode::Scooter: UpdateScooter(); break;
    case QuestMode::CollectBrains: ShowBrainsLeft(); break;
    case QuestMode::KillXZombies:
    case QuestMode::FindKey: break;
  }
}

void Quest::UpdateDefence() {
  if (!beganFight || IsOver()) return;
  const int seconds = SecondsRemaining();
  // No death or pickup marks the end of the time, so the frame itself has to ask for the check.
  if (seconds <= 0) return CheckRules();
  ShowProgress(fmt::format("{} seconds remaining", seconds));
}

int Quest::SecondsRemaining() const {
  const int length = Hurried() ? kHurriedSeconds : type->nseconds;
  // Rounded up, so that 0 appears only when the time is really over: with 30 seconds to hold, 29.2
  // gone still shows 1.
  return static_cast<int>(std::ceil(static_cast<float>(length) - battleTime));
}

void Quest::ShowBrainsLeft() const {
  // Written on each frame, so without this it would replace the text that Win shows.
  if (won) return;
  // Picking up more than needed shows 0, not a negative number.
  const int left = std::max(type->nbrains - nbrainspickedup, 0);
  ShowProgress(fmt::format("Collect {} More Brain{}", left, PluralFor(left, "s")));
}

void Quest::ShowProgress(std::string_view text, bool animated) {
  Alert::instanceBottom->ChangeText(text, -1, -1, animated, /*fade=*/false);
}

bool Quest::Hurried() { return JxDebug::instance->fastquests; }

void Quest::OnCreatureDied(Creature& creature) {
  if (!creature.friendly) {
    ++zombiesKilled;
    // An enemy leaves a key only while no other lies about, so there is one at a time. After the
    // win, the enemies that Win makes die leave none.
    if (type->mode == QuestMode::FindKey && !won && DropThing::NumByType(DropThing::type_key) == 0) {
      DropThing::Create(DropThing::type_key, creature.Center(), creature.Object().position.y);
    }
  }
  // Also reached when a friend dies, which changes none of the counts.
  CheckRules();
}

void Quest::OnItemPickedUp(DropThing& drop) {
  if (drop.type == &DropThing::type_key) {
    ++keysPickedup;
  } else if (drop.type == &DropThing::type_brain) {
    ++nbrainspickedup;
  } else {
    // Other drops do not count towards a mission, so there is nothing to check.
    return;
  }
  CheckRules();
}

void Quest::CheckRules() {
  // Deaths and pickups go on after the end, and must not bring back a progress text or decide the
  // mission again.
  if (IsOver()) return;
  switch (type->mode) {
    case QuestMode::KillXZombies: CheckKills(); break;
    case QuestMode::Panels: CheckPanel(); break;
    case QuestMode::FindKey:
      if (keysPickedup > 0) Win();
      break;
    case QuestMode::DefendWall:
      if (SecondsRemaining() <= 0) Win();
      break;
    case QuestMode::CollectBrains:
      if (nbrainspickedup >= type->nbrains) Win();
      break;
    case QuestMode::Truck:
    case QuestMode::Scooter: break;  // Travel wins these
  }
}

void Quest::CheckKills() {
  // With 10 to kill and 7 killed the text says 3; when hurried, a single kill is enough.
  const int left = (Hurried() ? 1 : type->zombiesToKill) - zombiesKilled;
  if (left <= 0) return Win();
  ShowProgress(fmt::format("Kill {} more ZOMBIE{}", left, PluralFor(left, "S")), /*animated=*/true);
}

void Quest::Win() {
  // GameOver is asked directly, because `lost` is set in OnFrame and may lag behind a death in the
  // same frame.
  if (won || surrendered_ || GameOver::instance) return;
  // Set before anything is collected or killed below, as those events come back to this quest.
  won = true;
  spawning = false;

  PlaySound(&JxAudio::win1);
  PlaySound(&JxAudio::win2, 1, 0, /*delay=*/1);
  ShowProgress("Mission Complete!", /*animated=*/true);

  // The random delays spread out the pickups here and the deaths below, so that they do not all
  // happen at once.
  for (DropThing& drop : DropThing::all) drop.CallAfter("PickUp", G::RandomRange(0, 0.5f));
  StandDown();
  for (Enemy& enemy : Enemy::all) {
    if (enemy.IsAlive()) enemy.CallAfter("Die", G::RandomRange(0.1f, 1.3f));
  }
  CallAfter("CreateWinDialog", kPauseBeforeWinScript);
}

void Quest::StandDown() {
  Controls::instance->ClearLeft();
  for (Human* human : Human::alives()) {
    // Keeps what is left of the fight from hurting anyone during the win.
    human->immune = true;

    // Riders need their feet to stay on the truck's bed.
    if (human->circ && type->mode != QuestMode::Truck) human->circ->SetEnabled(false);
  }
  for (NPC& ally : NPC::all) {
    ally.canchat = false;
    ally.canbattle = false;
    ally.StopRunning();
  }

  // There the win's first lines are spoken on the spot, and the fight may have left the speaker anywhere.
  if (type->mode == QuestMode::DefendWall) Staging::MeetAtWall(*game);
}

void Quest::CreateWinDialog() {
  for (Human& human : Human::all) {
    // Stops whoever was still moving, so that nobody drifts through the dialog.
    if (human.rigid) human.rigid->velocity = {};
  }
  Dialog::Start(type->seq_win).questType = type;
}

void Quest::Surrender() {
  // A win's own script leads home, and must not be left running in a town that it does not expect.
  if (won) return;
  // Set before the trip home starts, so that Win does nothing from here on.
  surrendered_ = true;
  game->nextzone = SaveData::instance->zone;
  game->nextbg.clear();
  game->GoBackToTown(static_cast<int>(DialogSide::Left));
}
