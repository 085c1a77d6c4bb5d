// The scene controller's start-up and frame, and the actors that it creates.
#include "shell/game.h"

#include "actors/enemy.h"
#include "actors/npc.h"
#include "actors/player.h"
#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "engine/platform/system.h"
#include "missions/human_hud.h"
#include "missions/human_hud_currency.h"
#include "shell/controls.h"
#include "shell/dev/jx_debug.h"
#include "shell/scenery/background.h"
#include "toolkit/multi_line_text.h"
#include "toolkit/random_draws.h"

namespace {

// Brings the scene up in two steps and then runs it. OnCreate prepares cameras, filters and a
// reset SaveData; OnFirstFrame finds the scenery, creates the player and the currency display, and
// goes to the title or straight to loading. OnFrame then runs the checks in a fixed order. The
// player and NPCs share this prefab, while an enemy's type names its own.
constexpr std::string_view kHumanTemplate = "prefabs/human";

// The developer's spawner adds an enemy this often, unless there are more than so many.
constexpr float kSpawnInterval = 0.5f;
constexpr int kSpawnCrowd = 5;

const G::CreatureType& RandomEnemyType() {
  // A draw of 0.5 gives cr_bluefat, 0.25 gives cr_police and 0.2 gives cr_witch, so an even draw
  // makes them about 67, 13 and 20 in 100.
  const float draw = G::RandomRange(0, 1);
  if (draw > 0.3333f) return G::cr_bluefat;
  return draw > 0.2f ? G::cr_police : G::cr_witch;
}

void SetNameLabelsActive(bool active) {
  for (NPC& npc : NPC::all) {
    if (npc.nameText) npc.nameText->Object().SetActive(active);
  }
}

}  // namespace

// The two parts are joined without a separator, so the folder's string has to bring its own.
Game::Game() : saveFile_(System::DataFolder() + std::string(savePath)) {}

// Defined here because the unique_ptr needs the complete SaveData to delete it.
Game::~Game() = default;

const MethodTable& Game::Methods() const {
  // The keys are plain strings, so renaming a method does not change the name it is looked up by.
  static const MethodTable table(Comp::Methods(), {{"ProceedWithSaveOrNew", &Game::ProceedWithSaveOrNew},
                                                   {"SaveGame_Final", &Game::SaveGame_Final},
                                                   {"GoBackToTown_Final", &Game::GoBackToTown_Final},
                                                   {"EndRunIntoTown", &Game::EndRunIntoTown},
                                                   {"ZoneAllowPlayerMovement", &Game::ZoneAllowPlayerMovement},
                                                   {"DoQuest", &Game::DoQuest},
                                                   {"BeginRain", &Game::BeginRain},
                                                   {"EndRain", &Game::EndRain}});
  return table;
}

void Game::ForcedPrint(std::string_view text) { printc(text, true); }

void Game::OnCreate() {
  Comp::OnCreate();
  G::Init();
  instance = this;
  // The name is also listed in commonActorsToKeep, which lets the marker survive a change of
  // scene.
  objForCamToFocusOnForced = &SceneObject::Create("focusForcedObj");
  Background::offsetAllX = 0;
  SetUpCameras();
  SetUpFilters();

  // Gives code that runs before a save is opened a state to read. saveOpened_ is still false here.
  saveData_ = std::make_unique<SaveData>();
  saveData_->Reset();
  ApplyOptions();
}

void Game::OnFirstFrame() {
  ApplyOptions();
  city1 = SceneObject::Find("city1");
  forest1 = SceneObject::Find("forest1");
  asiantown1 = SceneObject::Find("asiantown1");
  safehouse1 = SceneObject::Find("safehouse1");

  hudcurr = &SceneObject::Create().Add<HumanHudCurrency>();
  hudcurr->UpdateAmounts();
  player = &CreatePlayer();
  player->SetType(G::cr_human);

  if (JxDebug::instance->skipTitle) {
    TryToLoadGame();
  } else {
    Instantiate("prefabs/title");
  }
  // Comes after the branch, so with skipTitle on it runs after TryToLoadGame.
  ResetPlayerWeaponsFromSave();
}

void Game::OnFrame() {
  // Sets the cameras' half height before CheckScreenCurr reads it, or the current screen size
  // would lag a frame behind the zoom.
  EaseCameraSize();
  CheckScreenCurr();
  CheckBlur();
  // Written each frame, so a time scale set elsewhere lasts only until the next pass through here.
  Time::scale = JxDebug::instance->timescale;
  CheckOldTV();
  CheckRain();
  CheckInput();
  CheckCamera();
  CheckDeveloperSpawner();
}

void Game::CheckDeveloperSpawner() {
  if (!JxDebug::instance->spawnZombies || nextCheckEnemies >= Time::Now()) return;
  // The count is taken before the spawn, so 5 enemies still allow a sixth, and 6 do not allow
  // another.
  if (Enemy::all.Count() <= kSpawnCrowd && !G::jx_twoEnemiesForDemo) CreateEnemy(RandomEnemyType());
  // Moves on even when nothing was spawned, so a full crowd is looked at again after the interval
  // and not on the next frame.
  nextCheckEnemies = Time::Now() + kSpawnInterval;
}

Player& Game::CreatePlayer() { return G::SingleComponent<Player>(Instantiate(kHumanTemplate)); }

NPC& Game::CreateNPC(const G::NPCType& type) {
  NPC& npc = G::SingleComponent<NPC>(Instantiate(kHumanTemplate));
  // The human type goes on first, so that whatever both types set ends up as the NPC's.
  npc.SetType(G::cr_human);
  npc.SetType(type);
  return npc;
}

Enemy& Game::CreateEnemy(const G::CreatureType& type) {
  Enemy& enemy = Instantiate(type.prefab).Require<Enemy>();
  enemy.SetType(type);
  // Comes after SetType, so the enemy already has its type when it spawns.
  enemy.Spawn();
  return enemy;
}

// Needs the player and hudcurr, so it cannot be called before OnFirstFrame has created them. Only
// the player's own display may be absent.
void Game::SetInterfaceActive(bool active) {
  Controls::instance->Object().SetActive(active);
  if (player->hud) player->hud->Object().SetActive(active);
  hudcurr->Object().SetActive(active);
}

void Game::HideCommon() {
  Controls::instance->Hide();
  SetInterfaceActive(false);
  SetNameLabelsActive(false);
}

void Game::ShowCommon() {
  SetInterfaceActive(true);
  SetNameLabelsActive(true);
}

// A name that is not found is passed over.
void Game::Hide(std::string_view objectName) {
  if (SceneObject* object = SceneObject::Find(objectName)) object->SetActive(false);
}

void Game::Show(std::string_view objectName) {
  // Undoing Hide relies on Find returning inactive objects too.
  if (SceneObject* object = SceneObject::Find(objectName)) object->SetActive(true);
}
