// The developer's switch board.
#pragma once

#include "toolkit/comp.h"

class SaveData;

class JxDebug : public Comp {
 public:
  static inline Ref<JxDebug> instance;

  // Switches that hold until they are changed.
  float timescale = 1;
  bool newsave = false;     // the title leads to a new game
  bool customsave = false;  // the title leads to a new game in the laboratory, with everything owned
  bool skipTitle = false;
  bool dumpGunData = false;
  bool keyboardControls = false;
  bool mouseInput = false;
  bool skipRunInto = false;
  bool godmode = false;
  bool fastquests = false;
  bool fastrun = false;
  bool instagib = false;
  bool allmissions = false;
  bool spawnZombies = false;
  bool unlockCam = false;
  bool hatOffset = false;  // tries out the offset below on the player
  float hatOffsetX = 0;
  float hatOffsetY = 0;

  // Switches that act once, and turn themselves off.
  bool unlockEverything = false;
  bool questWin = false;
  bool giveCoins = false;
  bool giveStars = false;
  bool screenshot = false;
  bool temp = false;   // prints the worn costume
  bool temp2 = false;  // opens the perks menu
  bool temp3 = false;  // offers a choice of two perks
  bool temp4 = false;  // drops a test item
  bool beginQuest = false;
  bool dumpAnims = false;
  bool dumpGunDamagesAndData = false;
  bool switchWeapon = false;
  bool printLatestSequence = false;
  bool hurtHumans = false;
  bool killPlayer = false;
  bool killHumansNotPlayer = false;

  void Load(Fields& fields) override;  // "keyboardControls"
  void OnCreate() override;
  void OnFrame() override;

  // Puts every weapon, hat and costume at level 1.
  static void UnlockEverything(SaveData& save);

  // Does nothing in town.
  static void WinQuest();

 private:
  void RunOneShots();
  void RunExclusiveSwitch();
};
