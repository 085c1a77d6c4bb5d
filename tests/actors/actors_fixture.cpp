// Sets the stage for the actors' tests.
#include "actors/actors_fixture.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene.h"
#include "missions/dialog.h"
#include "missions/quest.h"

// Brings the game to a known state and puts the actors of a test into it. EnterStreet and
// EnterMission build on EnterNewTown, and the helpers that arm, add or hit actors work on the game
// and player that these leave behind. EnterStreet, EnterMission, Arm, Fire and Hit let frames pass
// through the pilot, while the Add methods return at once, so a test must run the pilot itself
// before it looks at what a new actor does.
int ActorsTest::Count(std::string_view name) {
  const auto named = [&](const SceneObject* object) { return object->name.starts_with(name); };
  return static_cast<int>(std::ranges::count_if(Scene::Current().Objects(), named));
}

void ActorsTest::EnterNewTown() {
  thumbs = {};
  WriteSave();
  EnterTown();
}

void ActorsTest::EnterStreet() {
  EnterNewTown();
  Game& game = TheGame();
  game.ClearObjects(Game::commonActorsToKeep);
  game.camRestrict = game.camRestrictHumans = false;
  game.SetCamX(kHome.x);
  ThePlayer().MoveTo({kHome, 0});
  game.ZoneAllowPlayerMovement();
  pilot->Run(0.5f);
}

void ActorsTest::EnterMission(const G::QuestType& quest) {
  EnterNewTown();
  TheGame().currQuestType = &quest;
  TheGame().nextbg = quest.bg;
  TheGame().DoQuest();
  // Each round waits for the fight and, failing that, taps the continue button if there is one,
  // which takes the talk a step further. After 60 rounds the test fails instead of hanging.
  for (int lines = 0; !pilot->RunUntil([] { return Quest::instance->beganFight; }, 1); ++lines) {
    ASSERT_LT(lines, 60) << "the fight never begins";
    if (const JoystickButton* next = ButtonFor(G::joyType_continue)) pilot->Tap(next->Object());
  }
  // With its next check put off without end, the quest sends no more enemies. Those that came
  // earlier are removed below.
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
  Enemy& enemy = TheGame().CreateEnemy(type);
  enemy.MoveTo({kHome + place, 0});
  enemy.FaceObject(ThePlayer().Object());
  return enemy;
}

Enemy& ActorsTest::AddDummy(Vec2 place, const G::CreatureType& type) {
  Enemy& dummy = AddEnemy(type, place);
  // Both are set, so that Lost starts from 0.
  dummy.hp = dummy.hp0 = kDummyLife;
  dummy.target = &ThePlayer();
  dummy.nextReactToTarget = std::numeric_limits<float>::max();
  return dummy;
}

NPC& ActorsTest::AddAlly(const G::GunType& gun, Vec2 place) {
  NPC& ally = TheGame().CreateNPC(G::npc_zoe);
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
