// Proof-reads the scripts for whatever would stall, cheat or overflow on stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "definitions/catalogue.h"
#include "engine/render/text.h"
#include "support/game_test.h"
#include "toolkit/multi_line_text.h"
#include "toolkit/text_markers.h"

namespace {

using Mode = DialogMode;

std::vector<const G::QuestType*> AllQuests() {
  std::vector<const G::QuestType*> all{&G::quest4c};
  std::ranges::copy_if(G::quests, std::back_inserter(all), [](const G::QuestType* quest) { return quest; });
  return all;
}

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
bool IsLine(const DialogStep& step) { return step.mode == Mode::Dialog || step.mode == Mode::DialogQuestion; }

// Measured for the briefing box on the map, which is tighter than a speech bubble on the narrowest screen.
void ExpectFits(const std::string& line) {
  constexpr float kRowHeight = 0.42f;
  constexpr float kRowWidth = 7.5f;
  MultiLineText& bubble = MultiLineText::Create();
  bubble.lineSize = kRowHeight;
  bubble.text = G::ReplaceAll(G::ReplaceAll(line, "zombies", "ZOMBIES"), "[brogirl]", "girl");
  bubble.Apply();
  const float width = bubble.Object().Require<Text>().Extent().Size().x;
  EXPECT_GT(width, 0) << line;
  EXPECT_LE(width, kRowWidth) << line;
  EXPECT_LE(bubble.LineCount(), 2) << line;
}

using ScriptsOnScreen = GameTest;

TEST_F(ScriptsOnScreen, EveryLineFitsInTwoRows) {
  Start();
  ForEachScript([](const G::Script& script) {
    for (const DialogStep& step : script) {
      if (IsLine(step)) ExpectFits(step.L);
    }
  });
  for (const G::QuestType* quest : AllQuests()) {
    for (const G::Speech& speech : quest->speeches) ExpectFits(speech.text);
  }
}

// A step with both a delay and a wait would move the script on twice, and one with neither would hang it.
TEST(Scripts, EveryStepHasExactlyOneWayOn) {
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
      EXPECT_EQ(step.delay < 0, waits.contains(step.mode)) << DialogModeName(step.mode);
    }
  });
}

TEST(Scripts, WhoeverSpeaksOrTossesIsOnStage) {
  ForEachScript([](const G::Script& script) {
    std::set<std::string> cast{"Player"};
    for (const G::NPCType* npc : G::npcs) cast.insert(npc->name);
    bool hasSpeaker = false;
    for (const DialogStep& step : script) {
      if (step.mode == Mode::CreateNPC) cast.insert(step.L2);
      if (step.mode == Mode::Focus || step.mode == Mode::FocusAndLookAt) hasSpeaker = cast.contains(step.L);
      if (step.mode == Mode::WaitForInTown || step.mode == Mode::WaitForNotFadingToBlack) hasSpeaker = false;
      const bool needsSpeaker = IsLine(step) || step.mode == Mode::TossRewardToPlayerAndWait;
      EXPECT_TRUE(hasSpeaker || !needsSpeaker) << step.L;
      const bool namesHuman = step.mode == Mode::GiveGun || step.mode == Mode::NPCApproachPlayer;
      EXPECT_TRUE(!namesHuman || cast.contains(step.L)) << step.L;
    }
  });
}

TEST(Scripts, ARandomBlockLabelsEachPassageAndCloses) {
  std::string outline;
  for (const DialogStep& step : G::quest9b.seq_win) {
    if (step.mode == Mode::Label) outline += "<" + step.L + ">";
    outline += step.label;
  }
  EXPECT_EQ(outline, "<path[1:3]>path1path2path3path3<>");
}

TEST(Scripts, EveryMissionStartsItsFightAndCountsItsWinOnce) {
  for (const G::QuestType* quest : AllQuests()) {
    SCOPED_TRACE(quest->index);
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
        if (reward.gunType) return step.unlock_thing == reward.gunType;
        return step.mode == (reward.lootbox ? Mode::RewardBoxes : Mode::RewardAnnounceCoins);
      };
      EXPECT_EQ(std::ranges::count_if(quest->seq_win, givesIt), 1);
    }
  }
}

}  // namespace
