// Proof-reads the scripts for whatever would stall, cheat or overflow on stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "definitions/catalogue.h"
#include "engine/render/text.h"
#include "support/game_test.h"
#include "toolkit/text_markers.h"

namespace {

using Mode = DialogMode;

// Puts quest4c in by hand, then the filled slots of G::quests, so callers may follow each pointer
// without a null check. quest4c must not stand in G::quests as well, or its scripts would be
// visited twice and the calls to BeginFight counted below would be one too many.
std::vector<const G::QuestType*> AllQuests() {
  std::vector<const G::QuestType*> all{&G::quest4c};
  std::ranges::copy_if(G::quests, std::back_inserter(all), [](const G::QuestType* quest) { return quest; });
  return all;
}

// Hands check the nine shared scripts, then the intro, begin and win scripts of each mission. Some
// missions have an empty intro, so check must cope with a script of no steps. The traces tell a
// failure inside check which scene or mission it came from.
void ForEachScript(auto check) {
  for (const G::Script* script : {&G::seq_beginning, &G::seq_mayor1, &G::seq_malah, &G::seq_zoe, &G::seq_anya1,
                                  &G::seq_anya2, &G::seq_trucker2a, &G::seq_bruce1, &G::seq_nomorecontent}) {
    SCOPED_TRACE("a scene with " + script->at(1).L + " and " + script->at(2).L);
    check(*script);
  }
  for (const G::QuestType* quest : AllQuests()) {
    SCOPED_TRACE("mission " + std::to_string(quest->index));
    for (const G::Script* script : {&quest->seq_intro, &quest->seq_begin, &quest->seq_win}) check(*script);
  }
}

ptrdiff_t Count(const G::Script& script, Mode mode) { return std::ranges::count(script, mode, &DialogStep::mode); }
// Decides both which steps have L measured as text and which need somebody in focus, so a new kind
// of spoken step has to be added here to get either check.
bool IsLine(const DialogStep& step) { return step.mode == Mode::Dialog || step.mode == Mode::DialogQuestion; }

// Lines are measured in the briefing box of the mission map, which is narrower than any speech bubble on the narrowest
// screen, and which wraps a row that is too wide for it onto a line of its own.
void ExpectFits(Text& box, const std::string& line) {
  // The text is measured with these words filled in, so the brackets of the marker don't count
  // towards the width, while the wide capitals do.
  const std::string worded = G::ReplaceAll(G::ReplaceAll(line, "zombies", "ZOMBIES"), "[brogirl]", "girl");
  EXPECT_LE(std::ranges::count(worded, '\n'), 1) << line;
  // Rows go into the box one at a time, so a row that wraps shows in the height: a single line
  // stays under 1.5 line heights, a wrapped row takes about two.
  for (const auto row : std::views::split(worded, '\n')) {
    box.text.assign(row.begin(), row.end());
    const Vec2 ink = box.Extent().Size();
    // A row without ink fails too, such as the empty one after a trailing line break.
    EXPECT_GT(ink.x, 0) << line;
    EXPECT_LT(ink.y, 1.5f * box.lineHeight) << "wraps: " << box.text;
  }
}

using ScriptsOnScreen = GameTest;

TEST_F(ScriptsOnScreen, EveryLineFitsInTwoRows) {
  EnterTown();
  Text& box = Instantiate("prefabs/missions").Child("dialog").Require<Text>();
  // The height betrays a wide row only while the box wraps; otherwise the row would stay one line
  // high and pass.
  ASSERT_TRUE(box.wrap);
  ForEachScript([&](const G::Script& script) {
    for (const DialogStep& step : script) {
      if (IsLine(step)) ExpectFits(box, step.L);
    }
  });
  for (const G::QuestType* quest : AllQuests()) {
    for (const G::Speech& speech : quest->speeches) ExpectFits(box, speech.text);
  }
}

// A step with both a delay and a wait would move the script on twice, and one with neither would hang it.
TEST(Scripts, EveryStepHasExactlyOneWayOn) {
  // These modes run until something other than a delay ends them, and must have a negative delay.
  // A new waiting mode has to join the set, or its steps fail below.
  const std::set waits{Mode::Dialog,
                       Mode::DialogQuestion,
                       Mode::AcceptDecline,
                       Mode::Choices,
                       Mode::TossRewardToPlayerAndWait,
                       Mode::RewardAnnounce,
                       Mode::RewardAnnounceGenType,
                       Mode::RewardAnnounceCoins,
                       Mode::RewardBoxes,
                       Mode::WaitForIdle,
                       Mode::WaitForInTown,
                       Mode::WaitForNotFadingToBlack};
  ForEachScript([&](const G::Script& script) {
    for (const DialogStep& step : script) {
      if (step.mode == Mode::BeginQuest) continue;  // ends the dialogue itself
      // Both sides must agree: a Dialog with a delay of 0.5 gives false against true, a Focus with
      // a delay of -1 gives true against false. A delay of 0 counts as a delay.
      EXPECT_EQ(step.delay < 0, waits.contains(step.mode)) << DialogModeName(step.mode);
    }
  });
}

TEST(Scripts, WhoeverSpeaksOrTossesIsOnStage) {
  ForEachScript([](const G::Script& script) {
    // Each script starts afresh with the player and the standing NPCs. Others join when CreateNPC
    // names them, so a step that refers to them must come later in the same script.
    std::set<std::string> cast{"Player"};
    for (const G::NPCType* npc : G::npcs) cast.insert(npc->name);
    bool hasSpeaker = false;
    for (const DialogStep& step : script) {
      if (step.mode == Mode::CreateNPC) cast.insert(step.L2);
      // Focusing on a name outside the cast also takes away the speaker set before, so the next
      // line fails instead of falling to the old one.
      if (step.mode == Mode::Focus || step.mode == Mode::FocusAndLookAt) hasSpeaker = cast.contains(step.L);
      // Either wait drops the focus, so a script has to focus again before its next line or tossed
      // reward.
      if (step.mode == Mode::WaitForInTown || step.mode == Mode::WaitForNotFadingToBlack) hasSpeaker = false;
      const bool needsSpeaker = IsLine(step) || step.mode == Mode::TossRewardToPlayerAndWait;
      EXPECT_TRUE(hasSpeaker || !needsSpeaker) << step.L;
      const bool namesHuman = step.mode == Mode::GiveGun || step.mode == Mode::NPCApproachPlayer;
      EXPECT_TRUE(!namesHuman || cast.contains(step.L)) << step.L;
    }
  });
}

// The step counts are part of the game's staging: a lost or doubled step shows on screen, or hangs a scene.
TEST(Scripts, EachScriptHasItsStepsAndEachKindItsCount) {
  // clang-format off
  const std::pair<const G::Script*, int> shared[] = {
      {&G::seq_beginning, 28}, {&G::seq_mayor1, 11},    {&G::seq_malah, 6},  {&G::seq_zoe, 6},
      {&G::seq_anya1, 12},     {&G::seq_anya2, 5},      {&G::seq_trucker2a, 7},
      {&G::seq_bruce1, 6},     {&G::seq_nomorecontent, 13},
  };
  // The numbers are the lengths of seq_intro, seq_begin and seq_win. An offer of 0 marks a mission
  // without an intro script, which has a briefing in its speeches instead.
  const struct {
    const G::QuestType* quest;
    int offer, start, win;
  } missions[] = {
      {&G::quest1,   9,  12, 24}, {&G::quest2,   11, 5,  33}, {&G::quest3a,  6,  6,  20}, {&G::quest3,   8,  5,  14},
      {&G::quest3b,  8,  5,  13}, {&G::quest3c,  9,  5,  11}, {&G::quest4,   17, 21, 24}, {&G::quest4c,  16, 11, 30},
      {&G::quest4b,  14, 11, 33}, {&G::quest5,   21, 9,  39}, {&G::quest5b,  12, 13, 17}, {&G::quest6,   14, 10, 27},
      {&G::quest7,   0,  5,  19}, {&G::quest8,   0,  9,  18}, {&G::quest8b,  0,  9,  18}, {&G::quest8c,  0,  9,  37},
      {&G::quest9,   0,  10, 31}, {&G::quest9b,  0,  9,  23}, {&G::quest9c,  0,  9,  22}, {&G::quest9d,  0,  13, 32},
      {&G::quest10a, 0,  17, 21}, {&G::quest10b, 0,  18, 24},
  };
  // clang-format on
  const std::map<Mode, ptrdiff_t> kinds = {
      {Mode::Dialog, 242},
      {Mode::FocusAndLookAt, 77},
      {Mode::Invoke, 52},
      {Mode::WaitForIdle, 50},
      {Mode::Nothing, 50},
      {Mode::CreateNPC, 38},
      {Mode::GiveGun, 37},
      {Mode::End, 33},
      {Mode::Focus, 27},
      {Mode::TossRewardToPlayerAndWait, 26},
      {Mode::PlayBattleTrack, 26},
      {Mode::NPCApproachPlayer, 25},
      {Mode::GoBackToTown, 22},
      {Mode::WaitForInTown, 22},
      {Mode::QuestFinished, 22},
      {Mode::RewardAnnounceCoins, 20},
      {Mode::Label, 18},
      {Mode::NPCRunToInitial, 15},
      {Mode::ClearDialog, 15},
      {Mode::BringInHumans, 14},
      {Mode::RewardBoxes, 14},
      {Mode::Popup, 12},
      {Mode::AcceptDecline, 12},
      {Mode::BeginQuest, 12},
      {Mode::HideStuffForDialog, 11},
      {Mode::GoToCurrentBackground, 10},
      {Mode::WaitForNotFadingToBlack, 10},
      {Mode::ResetCamSize, 9},
      {Mode::CenterPlayer, 9},
      {Mode::ResetPlayerWeapons, 7},
      {Mode::PlayAudio, 7},
      {Mode::BringInHumansWall, 6},
      {Mode::RewardAnnounce, 4},
      {Mode::RewardAnnounceGenType, 3},
      {Mode::DialogQuestion, 3},
      {Mode::BringInScooter, 3},
      {Mode::HopOnScooter, 3},
      {Mode::MountInTruck, 3},
      {Mode::BringInTruck, 2},
      {Mode::GatherAllHumans, 2},
      {Mode::RunTo, 2},
      {Mode::SetTownIndex, 2},
      {Mode::TransitionCamSize, 2},
      {Mode::PlayTrack, 1},
      {Mode::SpendCoins, 1},
      {Mode::Choices, 1},
      {Mode::AssignLastChoice, 1},
      {Mode::SaveGame, 1},
      {Mode::RestrictMovementInCamera, 1},
      {Mode::UnRestrictMovementInCamera, 1},
      {Mode::Custom1, 1},
      {Mode::Alert, 1},
      {Mode::Hand1, 1},
      {Mode::BringInPlayerToCenter, 1},
  };

  std::map<Mode, ptrdiff_t> counted;
  int scripts = 0;
  size_t steps = 0;
  const auto tally = [&](const G::Script& script, size_t expected) {
    EXPECT_EQ(script.size(), expected);
    for (const DialogStep& step : script) ++counted[step.mode];
    ++scripts;
    steps += script.size();
  };
  for (const auto& [script, length] : shared) {
    SCOPED_TRACE(script->at(2).L);
    tally(*script, length);
  }
  for (const auto& [quest, offer, start, win] : missions) {
    SCOPED_TRACE(quest->name + " " + std::to_string(quest->index));
    tally(quest->seq_intro, offer);
    tally(quest->seq_begin, start);
    tally(quest->seq_win, win);
  }
  // Nine shared scripts and three for each of 22 missions make 75. The lengths add up to 94
  // shared, 145 offered, 221 at the start and 530 at the win, or 990 in all. A row dropped from
  // the tables has no comparison of its own to fail, but shows in these totals.
  EXPECT_EQ(scripts, 75);
  EXPECT_EQ(steps, 990u);
  for (const auto& [mode, count] : kinds) EXPECT_EQ(counted[mode], count) << DialogModeName(mode);
  // The loop above finds a listed kind that is absent or miscounted; the sizes then reveal a kind
  // that the scripts use and the table doesn't list.
  EXPECT_EQ(counted.size(), kinds.size());
}

// What the scripts call by name must exist under that name, and the counts show that no call has been lost.
TEST(Scripts, CallsGaspsAndChestFlagsFallWhereTheyShould) {
  std::map<std::string, int> calls;
  int gasps = 0;
  std::set<const G::QuestType*> chestsUnlessCompleting;
  ForEachScript([&](const G::Script& script) {
    for (const DialogStep& step : script) {
      // L2 holds the receiver and L3 the method, so a misspelt name becomes a key of its own and
      // the whole map differs below.
      if (step.mode == Mode::Invoke) ++calls[step.L2 + "." + step.L3];
      gasps += step.gasp;
      EXPECT_TRUE(!step.onlyIfLastQuest || step.mode == Mode::RewardBoxes);
    }
  });
  for (const G::QuestType* quest : AllQuests()) {
    if (std::ranges::any_of(quest->seq_win, &DialogStep::onlyIfLastQuest)) chestsUnlessCompleting.insert(quest);
  }
  // There is one BeginFight for each of the 22 missions. With 5, 6, 7 and 12 for the others this
  // makes 52, the number of Invoke steps in the table of kinds.
  EXPECT_EQ(calls, (std::map<std::string, int>{{"Quest.BeginFight", 22},
                                               {"Game.BeginRain", 5},
                                               {"Game.EndRain", 6},
                                               {"Creature.MakeImmune", 7},
                                               {"NPC.RunAwayWhenHit", 12}}));
  EXPECT_EQ(gasps, 22);
  EXPECT_EQ(chestsUnlessCompleting,
            (std::set<const G::QuestType*>{&G::quest7, &G::quest8, &G::quest8b, &G::quest8c, &G::quest9, &G::quest9b,
                                           &G::quest9c, &G::quest9d, &G::quest10a, &G::quest10b}));
}

// The map dresses each speaker of a briefing in the costume of its line, and in nothing else.
TEST(Scripts, EachBriefingHasItsSpeakersAndNoProps) {
  // Repeats the address of one skin n times. Skins are compared by address, so a copy with the
  // same looks would not match.
  const auto times = [](int n, const G::SkinType& skin) { return std::vector<const G::SkinType*>(n, &skin); };
  const std::pair<const G::QuestType*, std::vector<const G::SkinType*>> briefings[] = {
      {&G::quest7, times(4, G::skin_geek)},
      {&G::quest8, times(5, G::skin_disco)},
      {&G::quest8b, times(3, G::skin_disco)},
      {&G::quest8c, times(2, G::skin_disco)},
      {&G::quest9, times(4, G::skin_bruce)},
      {&G::quest9b, times(2, G::skin_punk)},
      {&G::quest9c, times(2, G::skin_bruce)},
      {&G::quest9d, {&G::skin_bruce, &G::skin_punk, &G::skin_bruce, &G::skin_punk}},
      {&G::quest10a, times(4, G::skin_clown)},
      {&G::quest10b, times(3, G::skin_clown)},
  };
  size_t lines = 0;
  for (const auto& [quest, speakers] : briefings) {
    std::vector<const G::SkinType*> dressed;
    for (const G::Speech& speech : quest->speeches) {
      dressed.push_back(speech.skin);
      EXPECT_FALSE(speech.hat || speech.gun) << speech.text;
    }
    // Order matters as well as number: quest9d must alternate bruce and punk.
    EXPECT_EQ(dressed, speakers) << quest->name;
    lines += dressed.size();
  }
  EXPECT_EQ(lines, 33u);
  EXPECT_EQ(G::quest9b.speeches.front().text, "How is that axe working for you?");
}

TEST(Scripts, ARandomBlockLabelsEachPassageAndCloses) {
  std::string outline;
  // Sketches the win script as one string: a Label step adds its L in angle brackets, and a
  // labelled step adds its label. Steps without a label leave no trace, so the string shows a
  // block that opens, has one step each for path1 and path2 and two for path3, and closes.
  for (const DialogStep& step : G::quest9b.seq_win) {
    if (step.mode == Mode::Label) outline += "<" + step.L + ">";
    outline += step.label;
  }
  EXPECT_EQ(outline, "<path[1:3]>path1path2path3path3<>");
}

TEST(Scripts, EveryMissionStartsItsFightAndCountsItsWinOnce) {
  for (const G::QuestType* quest : AllQuests()) {
    SCOPED_TRACE(quest->index);
    // Unequal emptiness means exactly one of the two: a mission is offered either by a script or
    // by a briefing.
    EXPECT_NE(quest->seq_intro.empty(), quest->speeches.empty());
    EXPECT_EQ(quest->seq_begin.back().L3, "BeginFight");
    EXPECT_EQ(Count(quest->seq_win, Mode::GoBackToTown), 1);
    EXPECT_EQ(Count(quest->seq_win, Mode::QuestFinished), 1);
    EXPECT_EQ(quest->seq_win.back().mode, Mode::End);
  }
}

TEST(Scripts, EveryWinGivesWhatItsOfferPromised) {
  for (const G::QuestType* quest : AllQuests()) {
    SCOPED_TRACE(quest->index);
    for (const G::Reward& reward : quest->rewards) {
      const auto givesIt = [&](const DialogStep& step) {
        // The gun is asked about first, then the lootbox, and a reward with neither is taken as
        // coins. A gun is matched by the thing unlocked, whatever the mode of the step; the others
        // are matched by mode alone.
        if (reward.gunType) return step.unlock_thing == reward.gunType;
        return step.mode == (reward.lootbox ? Mode::RewardBoxes : Mode::RewardAnnounceCoins);
      };
      EXPECT_EQ(std::ranges::count_if(quest->seq_win, givesIt), 1);
    }
  }
}

}  // namespace
