// Starts the game in a town of the test's choosing, and plays it by touch.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/npc.h"
#include "definitions/catalogue.h"
#include "missions/dialog.h"
#include "missions/quest.h"
#include "support/game_test.h"

class MissionsTest : public GameTest {
 protected:
  static constexpr int kFirstTown = 0;
  static constexpr int kSecondTown = 1;
  static constexpr int kLab = 2;

  // The narrowest view, where a control is most likely to be off screen or under another.
  MissionsTest() { viewSize = {1280, 800}; }

  // Past the opening, standing in that town and free to walk. `prepare` edits the save first.
  void StartIn(int town, const std::function<void(SaveData&)>& prepare = {}, std::vector<std::string> settings = {});
  void Launch(std::vector<std::string> settings);

  static bool Shows(std::string_view text);
  static bool FreeInTown();

  // Waits for the button, and taps it.
  void Press(const G::JoyType& row);
  void TapPlayer();
  void TalkTo(std::string_view name);

  // Taps through lines and reward screens, always taking the first of a choice, but answers no question.
  bool ReadOnUntil(const std::function<bool()>& done, float seconds = 120);

  // From the first line of an offer or a briefing to the start of the fight.
  void AcceptMission();

  // Straight to the fight, without an offer.
  void BeginMission(const G::QuestType& quest);

 private:
  static SceneObject* NextToTap();
};
