// Sets the stage for the actors' tests.
#include "actors/actors_fixture.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene.h"
#include "missions/dialog.h"
#include "missions/quest.h"
#include "shell/controls.h"

int ActorsTest::Count(std::string_view name) {
  const auto named = [&](const SceneObject* object) { return object->name.starts_with(name); };
  return static_cast<int>(std::ranges::count_if(Scene::Current().Objects(), named));
}

void ActorsTest::EnterTown(int fps) {
  thumbs = {};
  pilot.emplace(Pilot::Config{
      .fps = fps, .dataFolder = data.Path(), .settings = {"skipTitle=on", "skipRunInto=on", "newsave=on"}});
  pilot->Step();
  Save().playedIntro = Save().beatIntro = true;
  pilot->Run(2 * Game::circleFadeDur + 0.5f);
}

void ActorsTest::EnterStreet(int fps) {
  EnterTown(fps);
  Game& game = *Game::instance;
  game.ClearObjects(Game::commonActorsToKeep);
  game.camRestrict = game.camRestrictHumans = false;
  game.SetCamX(kHome.x);
  ThePlayer().MoveTo({kHome, 0});
  game.ZoneAllowPlayerMovement();
  pilot->Run(0.5f);
}

void ActorsTest::EnterMission(const G::QuestType& quest, int fps) {
  EnterTown(fps);
  Game::instance->currQuestType = &quest;
  Game::instance->nextbg = quest.bg;
  Game::instance->DoQuest();
  for (int lines = 0; !pilot->RunUntil([] { return Quest::instance->beganFight; }, 1); ++lines) {
    ASSERT_LT(lines, 60) << "the fight never begins";
    const JoystickButton& next = *Controls::instance->joyButtons[G::joyType_continue.buttonIndex];
    if (next.IsRunning() && next.type == &G::joyType_continue) pilot->Tap(next.Object());
  }
  Quest::instance->nextCheckEnemies = std::numeric_limits<float>::max();
  ASSERT_TRUE(pilot->RunUntil([] { return !Dialog::instance; }, 5));
  for (Enemy& early : Enemy::all) G::SafeDestroyObject(early);
  pilot->Run(0.6f);
}

void ActorsTest::Arm(const G::GunType& gun, int face) {
  ThePlayer().BindGun(&gun, 0, 1);
  ThePlayer().SwapWeapon(0);
  ThePlayer().face = face;
  Controls::instance->AsWeapons();
  pilot->Run(0.5f);
}

Enemy& ActorsTest::AddEnemy(const G::CreatureType& type, Vec2 place) {
  Enemy& enemy = Game::instance->CreateEnemy(type);
  enemy.MoveTo({kHome + place, 0});
  enemy.FaceObject(ThePlayer().Object());
  return enemy;
}

Enemy& ActorsTest::AddDummy(Vec2 place, const G::CreatureType& type) {
  Enemy& dummy = AddEnemy(type, place);
  dummy.hp = dummy.hp0 = kDummyLife;
  dummy.target = &ThePlayer();
  dummy.nextReactToTarget = std::numeric_limits<float>::max();
  return dummy;
}

NPC& ActorsTest::AddAlly(const G::GunType& gun, Vec2 place) {
  NPC& ally = Game::instance->CreateNPC(G::npc_zoe);
  ally.MoveTo({kHome + place, 0});
  ally.BindGun(&gun, 0, 1);
  ally.SetGun(0);
  ally.canbattle = true;
  return ally;
}

void ActorsTest::Fire(float seconds) {
  thumbs.Hold(0);
  pilot->Run(seconds);
  thumbs.Hold({});
  pilot->Step(3);
}

void ActorsTest::Hit(Creature& victim, Damage damage) {
  victim.ApplyDamage(damage, true);
  pilot->Step();
}
