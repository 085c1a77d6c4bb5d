// The real game, with the player in a town, on an empty street or in a mission.
#pragma once

#include <string_view>

#include "actors/enemy.h"
#include "actors/npc.h"
#include "definitions/catalogue.h"
#include "pilot/bot/thumbs.h"
#include "support/game_test.h"

class ActorsTest : public GameTest {
 protected:
  static constexpr Vec2 kHome{0, -2};  // where the player stands on the street
  static constexpr float kDummyLife = 10000;

  static Vec2 At(const Component& component) { return Vec2(component.Object().WorldPosition()); }

  // How many objects have a name that starts so.
  static int Count(std::string_view name);

  // Each starts a new game.
  void EnterNewTown();
  void EnterStreet();
  void EnterMission(const G::QuestType& quest);  // up to the start of the fight, with no spawning

  // In the first slot, at level 1.
  void Arm(const G::GunType& gun, int face = 1);

  // Places are relative to kHome. A dummy stands still, faces the player and takes a great deal.
  static Enemy& AddEnemy(const G::CreatureType& type, Vec2 place);
  static Enemy& AddDummy(Vec2 place, const G::CreatureType& type = G::cr_bluefat);
  static NPC& AddAlly(const G::GunType& gun, Vec2 place);
  static float Lost(const Enemy& enemy) { return enemy.hp0 - enemy.hp; }

  // Holds the first action button for that long.
  void Fire(float seconds = 0.05f);

  // Delivers the hit and lets a frame pass, so that the next is not lost to the flinch.
  void Hit(Creature& victim, Damage damage);

  Thumbs thumbs;
};
