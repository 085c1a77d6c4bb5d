// The running mission: what it spawns, and when it is won.
#pragma once

#include <string_view>

#include "toolkit/comp.h"

class AudioVoice;
class Creature;
class DropThing;
class Player;
class Scooter;
class Truck;
class Vehicle;

namespace G {
struct QuestType;
}  // namespace G

class Quest : public Comp {
 public:
  // Null in town.
  static inline Ref<Quest> instance;

  const G::QuestType* type = nullptr;
  Ref<Player> player;
  bool spawning = false;
  bool beganFight = false;
  bool won = false;
  bool lost = false;
  float battleTime = 0;
  float nextCheckEnemies = 0;
  int zombiesKilled = 0;
  int keysPickedup = 0;
  int nbrainspickedup = 0;

  // What the camera follows in a panel or at a wall. Friendly creatures may be held near it.
  Ref<SceneObject> focusObject;
  bool containHumansInPanel = false;

  int currpanel = 0;  // panels begun
  int numZombiesLeftForThisPart = 0;
  bool goingToNextPanel = false;
  float nextPanelXCenter = 0;
  float playerx0 = 0;  // where the player and the focus stood when the panel was cleared
  float focusx0 = 0;
  float focusOffsetx = 0;

  Ref<Truck> truck;
  Ref<Scooter> scooter;
  Ref<AudioVoice> truckEngine;
  float distanceToDest = 0;
  float nextTruckChangeSide = 0;

  // Clears the town and starts the set-up script, whose last step begins the fight.
  void Begin(const G::QuestType& questType);
  virtual void BeginFight();

  virtual void OnCreatureDied(Creature& creature);
  virtual void OnItemPickedUp(DropThing& drop);

  void CheckRules();
  int SecondsRemaining() const;
  virtual void Win();
  void Surrender();

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyNow() override;
  const MethodTable& Methods() const override;

 private:
  bool IsOver() const { return won || lost || surrendered_; }
  static void ShowProgress(std::string_view text, bool animated = false);
  static bool Hurried();
  void BeginMode();
  bool MaySpawn() const;
  void Spawn();
  void UpdateMode();
  void UpdateDefence();
  void ShowBrainsLeft() const;
  void CheckKills();
  void StandDown();
  void CreateWinDialog();

  // quest_panels.cpp
  void BeginPanel();
  void SolidifyPanel(float x);
  void CheckPanel();
  void GoToNextPanel();
  void FollowToNextPanel();

  // quest_rides.cpp
  void BeginTruckRide();
  void TruckStart();
  void TruckStart2();
  void UpdateTruck();
  void ChangeTruckSide();
  void BeginScooterRide();
  void ScooterBegin();
  void UpdateScooter();
  void Travel(const Vehicle& vehicle, float shownScale, std::string_view unit);

  bool surrendered_ = false;
};
