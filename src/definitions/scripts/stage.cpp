// The steps behind each stage direction.
#include "definitions/scripts/stage.h"

#include "definitions/guns.h"

namespace G::stage {

// Copies the steps of each passage, in order, into one flat script. Nesting therefore makes no
// difference: Play({Play({a, b}), c}) gives the same steps as Play({a, b, c}), and an empty
// passage adds nothing.
Script Play(std::initializer_list<Script> passages) {
  Script script;
  for (const Script& passage : passages) script.insert(script.end(), passage.begin(), passage.end());
  return script;
}

// This sets the delay of the step, while Await below leaves the one that DialogStep starts with.
Script Do(Mode mode, float delay) { return {{.mode = mode, .delay = delay}}; }
Script Await(Mode mode) { return {{.mode = mode}}; }
Script Pause(float seconds) { return Do(Mode::Nothing, seconds); }
// The half second comes first, so that idleness is not tested at the very moment a movement is
// ordered.
Script Settle() { return Play({Pause(0.5f), Await(Mode::WaitForIdle)}); }

Script Speaker(const std::string& who) { return {{.mode = Mode::Focus, .L = who, .delay = 0}}; }
Script TurnTo(const std::string& who) { return {{.mode = Mode::FocusAndLookAt, .L = who, .delay = 0}}; }
Script Say(const std::string& line) { return {{.mode = Mode::Dialog, .L = line}}; }
Script Gasp(const std::string& line) { return {{.mode = Mode::Dialog, .L = line, .gasp = true}}; }
Script Silence() { return Say("..."); }

Script Ask(const std::string& question, const std::string& onYes) {
  return {{.mode = Mode::DialogQuestion, .L = question, .L2 = onYes}};
}

std::vector<Speech> Briefing(const SkinType& speaker, std::initializer_list<const char*> lines) {
  std::vector<Speech> speeches;
  // Only the address of the skin is kept, so the speaker must outlive the briefing.
  for (const char* line : lines) speeches.push_back({.skin = &speaker, .text = line});
  return speeches;
}

Script Branch(const std::string& label, Script passage) {
  // Overwrites the label of every step, so a Branch or OneOf placed inside another Branch would
  // lose its own labels.
  for (DialogStep& step : passage) step.label = label;
  return passage;
}

Script OneOf(const std::string& prefix, std::initializer_list<Script> passages) {
  // With the prefix "path" and three passages this step reads "path[1:3]", which matches the
  // labels path1 to path3 given below.
  Script script{{.mode = Mode::Label, .L = prefix + "[1:" + std::to_string(passages.size()) + "]", .delay = 0}};
  int number = 0;
  // The number is raised before it is used, so the labels start at 1.
  for (const Script& passage : passages) script = Play({script, Branch(prefix + std::to_string(++number), passage)});
  // The closing step has no label itself, and it parts the choices from the steps that follow for
  // all of them.
  return Play({script, Do(Mode::Label)});
}

Script Enter(const NPCType& who, const Entrance& how) {
  // A null label and an empty one both leave L empty. Only npcRelabelled tells them apart.
  return {{.mode = Mode::CreateNPC,
           .L = how.label ? how.label : "",
           .L2 = how.alias,
           .delay = 0,
           .npcType = &who,
           .npcCanBattle = how.fights,
           .npcCanChat = how.chats,
           .npcRelabelled = how.label != nullptr,
           .side = how.from}};
}

Script Approach(const std::string& who, Vec2 offset) {
  // The step does not wait for the arrival. Callers add a WaitForIdle, and may order several
  // approaches before it.
  return {{.mode = Mode::NPCApproachPlayer, .L = who, .delay = 0.25f, .pos = {offset, 0}}};
}

Script SpeakerRunsTo(Vec2 place) { return {{.mode = Mode::RunTo, .delay = 0, .pos = {place, 0}}}; }
Script GoHome(const std::string& who) { return {{.mode = Mode::NPCRunToInitial, .L = who, .delay = 0}}; }
Script BoardTruck(const std::string& who) { return {{.mode = Mode::MountInTruck, .L = who, .delay = 0}}; }

Script BackToTown(DialogSide from) {
  // The second step holds back the rest of the script until the town has been reached.
  return {{.mode = Mode::GoBackToTown, .delay = 0, .side = from}, {.mode = Mode::WaitForInTown}};
}

Script MoveTo(int town) {
  const Script setTown{{.mode = Mode::SetTownIndex, .delay = 0, .k = town}};
  // The town is set before the journey, which would otherwise begin with the old one still set.
  return Play({setTown, BackToTown(DialogSide::Left)});
}

Script AfterTheBattle() {
  return {{.mode = Mode::GoToCurrentBackground, .delay = 0, .side = DialogSide::Right},
          {.mode = Mode::WaitForNotFadingToBlack}};
}

Script Arm(const std::string& who, const GunType* gun, int slot, float delay) {
  // A null gun empties the slot.
  return {{.mode = Mode::GiveGun, .L = who, .delay = delay, .k = slot, .gunType = gun}};
}

Script ArmPlayerWithOnly(const GunType& gun) {
  // Slots 1 and 2 are emptied before the gun is given in the default slot.
  return Play({Arm("Player", nullptr, 1), Arm("Player", nullptr, 2), Arm("Player", &gun)});
}

Script Toss(const GenType& thing) { return {{.mode = Mode::TossRewardToPlayerAndWait, .genType = &thing}}; }
Script Announce(const GenType& thing) { return {{.mode = Mode::RewardAnnounce, .unlock_thing = &thing}}; }

Script TossAndAnnounce(const GenType& thing) {
  // This mode takes its reward from genType, while the one in Announce takes it from unlock_thing,
  // so the two cannot be swapped by changing the mode alone.
  const Script announce{{.mode = Mode::RewardAnnounceGenType, .genType = &thing}};
  return Play({Toss(thing), announce});
}

Script Choose(std::initializer_list<const GenType*> things) { return {{.mode = Mode::Choices, .gens = things}}; }
Script PayCoins() { return Play({Toss(gun_coin), Await(Mode::RewardAnnounceCoins)}); }
Script Charge(int coins) { return {{.mode = Mode::SpendCoins, .delay = 0.5f, .k = coins}}; }
Script ChestsUnlessCompleting() { return {{.mode = Mode::RewardBoxes, .onlyIfLastQuest = true}}; }

Script Call(const std::string& object, const std::string& component, const std::string& method, float delay) {
  // All three names are plain strings, so the compiler will not notice if a method called this way
  // is renamed.
  return {{.mode = Mode::Invoke, .L = object, .L2 = component, .L3 = method, .delay = delay}};
}

Script Protect(const std::string& who) { return Call(who, "Creature", "MakeImmune"); }
Script Skittish(const std::string& who) { return Call(who, "NPC", "RunAwayWhenHit"); }
Script RainBegins() { return Call("Game", "Game", "BeginRain"); }
Script RainEnds() { return Call("Game", "Game", "EndRain"); }
Script Scare() { return {{.mode = Mode::PlayAudio, .L = "scare1", .delay = 0.5f}}; }
Script Music(int track) { return {{.mode = Mode::PlayTrack, .delay = 0, .k = track}}; }
Script ZoomOut() { return {{.mode = Mode::TransitionCamSize, .delay = 0, .k = 7}}; }
Script Tip(const std::string& text) { return {{.mode = Mode::Alert, .L = text, .delay = 0}}; }

Script Greeting(const std::string& who) {
  // The last focus is on the character greeted, so the next line is theirs. Unlike Chat, this does
  // not end the script.
  return Play({Do(Mode::HideStuffForDialog), TurnTo(who), TurnTo("Player"), Speaker(who), Pause(0.75f)});
}

Script Chat(const std::string& who, std::initializer_list<Script> passages) {
  return Play({Do(Mode::HideStuffForDialog), TurnTo("Player"), TurnTo(who), Play(passages), Do(Mode::End)});
}

Script OfferCard(float delayAfterStart) {
  // The quest begins only after the wait for an answer, and the delay applies to that last step.
  return Play({Do(Mode::Popup), Await(Mode::AcceptDecline), Do(Mode::BeginQuest, delayAfterStart)});
}

Script RunIn() { return Do(Mode::BringInHumans, 0.5f); }
Script ManTheWall() { return Play({Do(Mode::BringInHumansWall, 0.5f), Settle()}); }
Script BeginFight() { return Call("quest", "Quest", "BeginFight", 0.25f); }
Script Fight() { return Play({Do(Mode::PlayBattleTrack), BeginFight()}); }
Script PlainStart() { return Play({RunIn(), Settle(), Fight()}); }

Script Meet(const std::string& who, Vec2 offset) {
  // The player is turned first and the character last, which leaves the character as the speaker.
  return Play({Approach(who, offset), Await(Mode::WaitForIdle), TurnTo("Player"), TurnTo(who)});
}

Script ReportTo(const std::string& who) { return Play({BackToTown(DialogSide::Right), Meet(who)}); }
Script CountTheWin() { return Do(Mode::QuestFinished, 0.5f); }

// AfterTheBattle ends by waiting for the fade, so the camera and the player are reset only after
// it.
Script CatchBreath() { return Play({AfterTheBattle(), Do(Mode::ResetCamSize), Do(Mode::CenterPlayer), Pause(0.5f)}); }

// "player" names nobody, which does no harm just before another focus.
Script Debrief(const NPCType& who, DialogSide from, const char* label) {
  // The alias lets the same steps serve any character, and the caller can go on using "winnpc" to
  // name them.
  return Play({CatchBreath(), Enter(who, {.from = from, .alias = "winnpc", .label = label}), Approach("winnpc"),
               Await(Mode::WaitForIdle), TurnTo("player"), TurnTo("winnpc")});
}

Script LeaveTheMap() {
  // The chests come before the journey back, and nothing may follow this passage, since it ends
  // the script.
  return Play({ChestsUnlessCompleting(), BackToTown(DialogSide::Center), CountTheWin(), Do(Mode::End)});
}

}  // namespace G::stage
