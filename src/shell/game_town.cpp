// Sets a town up: who lives there, and how the player arrives.
#include <optional>

#include "actors/npc.h"
#include "actors/player.h"
#include "actors/truck.h"
#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "missions/dialog.h"
#include "missions/human_hud_currency.h"
#include "missions/inventory.h"
#include "missions/quest.h"
#include "shell/controls.h"
#include "shell/dev/jx_debug.h"
#include "shell/game.h"
#include "shell/scenery/background.h"
#include "toolkit/alert.h"
#include "toolkit/jx_audio.h"
#include "toolkit/layers.h"
#include "toolkit/multi_line_text.h"
#include "toolkit/screen_metrics.h"

namespace {

// SetupZone builds a town in a fixed order. FrameTown places the camera first, because RunIntoTown
// measures the player's start and goal from it. The residents come from a table keyed by the saved
// zone and filtered by finished quests. While the player runs in, the camera stays on the middle
// of the town; EndRunIntoTown later hands focus and controls to the player.
constexpr float kTownCamSize = 5;
constexpr float kFogDepth = -20.3f;

// The player starts this far from the middle of the screen, and is steered to it for so long.
constexpr float kRunInDistance = 12;
constexpr float kRunInY = -1.5f;
constexpr float kRunInTime = 4;
// Used when the developer setting places the player at the goal straight away.
constexpr float kSkippedRunInTime = 0.1f;

constexpr float kTownNameDelay = 1;
constexpr float kTownNameTime = 5;

constexpr float kStarsTextScale = 0.9f;
constexpr float kStarsTextMargin = 0.2f;

// Only who is required. A null holds means no gun, and a null arrivesAfter means the resident is
// there from the start.
struct Resident {
  const G::NPCType* who = nullptr;
  const G::GunType* holds = nullptr;
  const G::QuestType* arrivesAfter = nullptr;
};

struct Town {
  std::vector<Resident> residents;
  // Left empty where no truck stands.
  std::optional<Vec3> parkedTruck;
};

// A zone without a case gives an empty town: no residents and no truck. Before the intro is
// beaten, zone 0 holds one survivor only.
Town TownOf(const SaveData& save) {
  switch (save.zone) {
    case 0:
      if (!save.beatIntro) return {{{&G::npc_survivor}}};
      return {{{&G::npc_zoe, &G::gun_axe},
               {&G::npc_trucker},
               {&G::npc_malah},
               {&G::npc_anya, nullptr, &G::quest2},
               {&G::npc_survivor},
               {&G::npc_lewis}},
              Vec3(-31, -3.25f, 0)};
    // Bruce is listed from the start, but PopulateTown leaves him out until quest5 is completed.
    case 1: return {{{&G::npc_trucker2}, {&G::npc_bruce, &G::gun_landmine, &G::quest5}}, Vec3(-8.55f, -4.53f, 0)};
    case 2: return {{{&G::npc_labguy1}, {&G::npc_labguy2}, {&G::npc_labguy3}, {&G::npc_labguy4}}};
    case 3: return {{{&G::npc_survivor2}}};
    default: return {};
  }
}

void ParkTruck(Vec3 position) {
  SceneObject& truck = Instantiate("prefabs/truck");
  truck.name = "faketruck";
  truck.Require<Truck>().MinimalColliders();
  truck.position = position;
}

void CreateFog() {
  SceneObject& fog = Instantiate("peffs/FogLively");
  fog.name = "FogLively";
  fog.position.z = kFogDepth;
}

}  // namespace

void Game::SetupZone(const G::Zone& town) {
  intown = true;
  // Set before the steps below, as FrameTown and AnnounceTown read the town through this pointer.
  zone = &town;
  SetBackground(town.bg);
  if (town.dream) CreateFog();
  if (town.lab) StopRain();  // it is indoors
  hudcurr->Check();
  player->RefillLife();

  FrameTown();
  PopulateTown();
  RunIntoTown();
  CreateStarsText();
  AnnounceTown();
  // Has to wait until PopulateTown has created the residents and RunIntoTown has placed the
  // player.
  for (NPC& npc : NPC::all) npc.CheckTownInteraction();

  // Comes last because RunIntoTown must still see playedIntro as false to leave the player's
  // entrance to the opening. The exchange sets the flag and starts the dialogue only if it was
  // unset.
  if (!std::exchange(saveData_->playedIntro, true)) Dialog::Start(G::seq_beginning);
}

void Game::FrameTown() {
  Background::offsetAllX = 0;  // a ride has shifted the scenery, and the town's people stand at fixed spots in it
  camsize = camsize1 = kTownCamSize;
  // The camera follows this fixed object instead of the player, so it stays put during the run.
  // EndRunIntoTown moves the focus to the player.
  objForCamToFocusOn = objForCamToFocusOnForced;
  objForCamToFocusOn->position = {zone->xoffset, 0, 0};
  Vec3& camera = maincam->Object().position;
  // Jumps straight to the town's middle and keeps the camera's own depth.
  camera = {zone->xoffset, 0, camera.z};

  camRestrict = camRestrictHumans = true;
  // An xoffset of 10 with a camRestrictX of 4 limits the view to 6 through 14.
  camRestrict_x0 = zone->xoffset - zone->camRestrictX;
  camRestrict_x1 = zone->xoffset + zone->camRestrictX;
}

void Game::PopulateTown() {
  const Town town = TownOf(*saveData_);
  for (const Resident& resident : town.residents) {
    if (resident.arrivesAfter && !saveData_->QuestCompleted(resident.arrivesAfter)) continue;
    NPC& npc = CreateNPC(*resident.who);
    npc.canchat = true;
    npc.canbattle = false;
    npc.MoveToInitialPos();
    npc.SetGun(resident.holds);
  }
  if (town.parkedTruck) ParkTruck(*town.parkedTruck);
}

void Game::RunIntoTown() {
  const Vec3 camera = maincam->Object().position;
  // Side -1 is the left and 1 the right: with the camera at x 0 the player starts at -12 or 12.
  const auto startAtSide = [&](int side) { player->MoveTo({camera.x + kRunInDistance * side, camera.y, 0}); };
  if (!saveData_->playedIntro && !saveData_->beatIntro) {
    // The opening brings the player in itself.
    if (saveData_->zone == G::kFirstTownZone) startAtSide(-1);
    return;
  }

  const bool skip = JxDebug::instance->skipRunInto;
  if (skip) {
    player->MoveTo({camera.x, kRunInY, 0});
  } else {
    startAtSide(enterTownSide);
  }
  player->RunTo({camera.x, kRunInY});
  // During a mission no end is booked, so nothing here gives the controls back.
  if (!Quest::instance) CallAfter("EndRunIntoTown", skip ? kSkippedRunInTime : kRunInTime);
}

// Runs on a timer, whatever the player has done since. The first branch therefore frees the player
// without calling ZoneAllowPlayerMovement, which would end the talk and swap the buttons.
void Game::EndRunIntoTown() {
  // A quick player is in a conversation or a menu by now, which needs its own buttons and ends by restoring these.
  if (Dialog::instance || Inventory::instance || player->chatting) {
    player->canUseControls = true;
    objForCamToFocusOn = &player->Object();
  } else {
    ZoneAllowPlayerMovement();
  }
}

void Game::ZoneAllowPlayerMovement() {
  player->StopTalkingToNPC();
  player->canUseControls = true;
  objForCamToFocusOn = &player->Object();
  Controls::instance->ShowNav();
  Controls::instance->AsWeapons();
}

void Game::CreateStarsText() {
  starsText = &MultiLineText::Create();
  G::SetLayer_r(starsText->Object(), G::layer_noeffects);
  starsText->lineSize *= kStarsTextScale;
  // With a screen_ey of 5 the text stands at -4.8.
  starsText->y0 = kStarsTextMargin - G::screen_ey;
  starsText->Shadow();
  starsText->ClearLines();
}

void Game::AnnounceTown() {
  JxAudio& audio = *JxAudio::instance;
  audio.PlayTrack(audio.track1);
  audio.Play(audio.alert1);
  // Clears the old message at once, since the town's name only follows after a second.
  Alert::instanceBottom->ChangeText("");
  Alert::instanceBottom->ChangeText(zone->name, kTownNameDelay, kTownNameTime);
}
