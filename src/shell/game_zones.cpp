// Changes of scene, between towns and missions, behind a closing iris.
#include <stdexcept>

#include "actors/player.h"
#include "definitions/quests.h"
#include "definitions/save_data.h"
#include "definitions/zones.h"
#include "engine/scene/scene.h"
#include "missions/dialog.h"
#include "missions/quest.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "toolkit/alert.h"
#include "toolkit/text_markers.h"

namespace {

// The screen stays black for a moment before the scene changes, and for a shorter one after.
constexpr float kSceneChangeDelay = Game::circleFadeDur + 0.6f;
constexpr float kOpeningDelay = 0.15f;

constexpr float kMissionNameDelay = 0.5f;
constexpr float kMissionNameTime = 4;

}  // namespace

void Game::CircleFadeToBlack() {
  JxTerp::Apply(*iris, "Radius", IrisFilter::kClosed, circleFadeDur, Easing::CubicIn);
  fadingToBlack = true;
}

void Game::CircleFadeToClear() {
  JxTerp::Apply(*iris, "Radius", IrisFilter::kOpen, circleFadeDur, Easing::CubicIn, kOpeningDelay);
  fadingToBlack = false;
}

void Game::GoBackToTown(int side) {
  // The way home wins over a mission that was about to begin, whose opening would otherwise play on in town.
  CancelCalls("DoQuest");
  enterTownSide = side;
  CircleFadeToBlack();
  Controls::instance->Hide();
  player->canUseControls = false;
  ReInvoke("GoBackToTown_Final", kSceneChangeDelay);
}

void Game::GoBackToTown_Final() {
  if (!player->IsAlive()) player->Revive();
  player->UnmountTruck();
  player->UnmountScooter();
  player->immune = false;
  ResetPlayerWeaponsFromSave();

  G::SafeDestroyObject(Quest::instance);
  CircleFadeToClear();
  ClearObjects(commonActorsToKeep);
  if (nextzone >= 0) {
    SetupZone(*G::zones.at(nextzone));
  } else if (!saveData_->beatIntro) {
    SetupZone(*G::zones.front());
  }
  SetBackground(std::exchange(nextbg, {}));
}

void Game::BeginQuest() {
  if (fadingToBlack) return;
  CircleFadeToBlack();
  CallAfter("DoQuest", kSceneChangeDelay);
  player->canUseControls = false;
  G::SafeDestroyObject(Dialog::instance);
}

void Game::DoQuest() {
  CircleFadeToClear();
  if (!currQuestType) throw std::logic_error("no mission has been chosen");
  // Only the developer tools can start a mission from within another, which would survive the clear.
  G::SafeDestroyObject(Quest::instance);

  intown = false;
  Quest& quest = SceneObject::Create().Add<Quest>();
  quest.Begin(*currQuestType);
  SetBackground(nextbg);
  Alert::instanceBottom->ChangeText(G::QuoteNoParens(quest.type->name), kMissionNameDelay, kMissionNameTime);
}

void Game::ClearObjects(std::span<const std::string_view> namesToKeep) {
  // Riders must not go down with their vehicle.
  if (player) player->UnmountScooter();
  for (Human& human : Human::all) {
    if (human.Object().Parent()) human.Object().SetParent(nullptr);
  }

  for (SceneObject* root : Scene::Current().Roots()) {
    const auto isInName = [&](std::string_view part) { return root->name.find(part) != std::string::npos; };
    const bool listed = std::ranges::count(keepObjs, root, &Ref<SceneObject>::Get) > 0;
    if (!listed && std::ranges::none_of(namesToKeep, isInName)) G::SafeDestroy(root);
  }
  keepObjs.clear();
  Controls::instance->Hide();
}

void Game::SetBackground(const std::string& name) {
  if (name.empty()) return;
  currbg = name;
  for (const Ref<SceneObject>& root : {city1, forest1, asiantown1, safehouse1}) root->SetActive(root->name == name);
}
