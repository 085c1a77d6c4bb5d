// The stage directions in which the scripts are written.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "definitions/quests.h"

// Every direction gives a short script of its own, and Play joins them.
namespace G::stage {

using Mode = DialogMode;

Script Play(std::initializer_list<Script> passages);

// A step that needs nothing but its kind.
Script Do(Mode mode, float delay = 0);
// The same, for a kind that holds the script up until it is done.
Script Await(Mode mode);
Script Pause(float seconds);
// A beat, and then until everybody stands still.
Script Settle();

// Speech. A line breaks into its second row at "\n".
Script Speaker(const std::string& who);
Script TurnTo(const std::string& who);
Script Say(const std::string& line);
Script Gasp(const std::string& line);
Script Silence();
// Yes calls the dialogue's method of that name, and no ends the chat.
Script Ask(const std::string& question, const std::string& onYes);

// Lines for the mission map, all from one speaker.
std::vector<Speech> Briefing(const SkinType& speaker, std::initializer_list<const char*> lines);

// Branches. OneOf plays one passage at random, labelling them `prefix` and a number.
Script Branch(const std::string& label, Script passage);
Script OneOf(const std::string& prefix, std::initializer_list<Script> passages);

// Comings and goings.
struct Entrance {
  DialogSide from = DialogSide::Left;
  std::string alias{};  // a second name for the script's use
  bool fights = false;
  bool chats = false;
  const char* label = nullptr;  // in place of the name overhead; "" shows none
};
Script Enter(const NPCType& who, const Entrance& how);
Script Approach(const std::string& who, Vec2 offset = {});
Script SpeakerRunsTo(Vec2 place);
Script GoHome(const std::string& who);
Script BoardTruck(const std::string& who);
Script BackToTown(DialogSide from);
Script MoveTo(int town);
// Clears the field of battle, but stays on its backdrop.
Script AfterTheBattle();

// Things that change hands. A null weapon empties the slot.
Script Arm(const std::string& who, const GunType* gun, int slot = 0, float delay = 0);
Script ArmPlayerWithOnly(const GunType& gun);
Script Toss(const GenType& thing);
Script Announce(const GenType& thing);
Script TossAndAnnounce(const GenType& thing);
Script Choose(std::initializer_list<const GenType*> things);
Script PayCoins();
Script Charge(int coins);
Script ChestsUnlessCompleting();

// Effects.
Script Call(const std::string& object, const std::string& component, const std::string& method, float delay = 0);
Script Protect(const std::string& who);
Script Skittish(const std::string& who);
Script RainBegins();
Script RainEnds();
Script Scare();
Script Music(int track);
Script ZoomOut();
Script Tip(const std::string& text);

// Passages that many scripts share.
Script Greeting(const std::string& who);
Script Chat(const std::string& who, std::initializer_list<Script> passages);
Script OfferCard(float delayAfterStart = 0);
Script RunIn();
Script ManTheWall();
Script BeginFight();
// Battle music, and then the fight.
Script Fight();
// A whole start, for a player who goes alone.
Script PlainStart();
// The giver comes over, and speaks next.
Script Meet(const std::string& who, Vec2 offset = {});
// Back to town, to meet the giver there.
Script ReportTo(const std::string& who);
Script CountTheWin();
// The player alone, in the middle of the cleared field.
Script CatchBreath();
// Whoever briefed the mission walks on, and speaks next.
Script Debrief(const NPCType& who, DialogSide from = DialogSide::Right, const char* label = nullptr);
// Chests, the way home and the end, for a mission chosen on the map.
Script LeaveTheMap();

}  // namespace G::stage
