// Scripts: stepping, branches, answers, speech and staging.
#include <set>

#include "actors/toss_item.h"
#include "engine/platform/system.h"
#include "engine/render/sprite_renderer.h"
#include "missions/human_hud.h"
#include "missions/mail_link.h"
#include "missions/missions_fixture.h"
#include "missions/popup.h"
#include "toolkit/multi_line_text.h"
#include "toolkit/screen_metrics.h"

namespace {

using enum DialogMode;

// Plays short scripts through ::Dialog in a town and compares what they leave in the log, on the
// screen, in the save and on the characters. Note makes a Print step whose text starts with "note
// ", and Notes runs a script to its end and joins such texts from the log, so branches and order
// can be checked as one string. Tests that must look or tap while a script is still running start
// it directly and move the pilot on by hand. StartIn comes first in each of these, because a
// script needs a running game.
DialogStep Note(std::string text, std::string label = {}) {
  return {.mode = Print, .L = "note " + text, .label = std::move(label), .delay = 0};
}

class DialogTest : public MissionsTest {
 protected:
  // Runs a script to its end, and returns what it noted.
  std::string Notes(const G::Script& script, float seconds = 1) {
    // Notes may be called many times in one game, so the length of the log is remembered and
    // earlier scripts' notes stay out of the result.
    const auto first = std::ssize(log);
    ::Dialog::Start(script);
    // The leading :: is needed because `using enum` brings an enumerator called Dialog into this
    // namespace, and it would hide the class. Nothing is tapped here, so a script that waits for a
    // touch fails by running out of time.
    EXPECT_TRUE(pilot->RunUntil([] { return !::Dialog::instance; }, seconds));
    std::string notes;
    for (const std::string& line : std::span(log).subspan(first)) {
      if (line.starts_with("note ")) notes += line.substr(5);
    }
    return notes;
  }
};

// "path[1:3]" draws path1, path2 or path3. Steps with another label are passed over until the
// Label step with an empty name, after which "!" is noted. The step of 100 seconds has no label,
// so it must be skipped on every path; otherwise Notes would exceed its one second.
TEST_F(DialogTest, ARandomLabelRunsExactlyOneBranchAndSkippedStepsCostNoTime) {
  StartIn(kFirstTown);
  const G::Script script{{.mode = Label, .L = "path[1:3]", .delay = 0},
                         Note("a", "path1"),
                         {.mode = Nothing, .delay = 100},
                         Note("b", "path2"),
                         Note("c", "path3"),
                         {.mode = Label, .delay = 0},
                         Note("!")};
  std::set<std::string> seen;
  // With even draws the chance that 30 runs miss one of the three branches is at most 3 *
  // (2/3)^30, about 1 in 64,000. A run of two branches would add something like "ab!" to the set
  // and fail as well.
  for (int i = 0; i < 30; ++i) seen.insert(Notes(script));
  EXPECT_EQ(seen, (std::set<std::string>{"a!", "b!", "c!"}));
}

TEST_F(DialogTest, AMarkedStepIsLeftOutOnlyOnTheWinThatCompletesTheMission) {
  StartIn(kFirstTown);
  DialogStep marked = Note("x");
  // Despite its name, the flag is expected to drop the step on the completing win, and to let it
  // run at other times.
  marked.onlyIfLastQuest = true;
  EXPECT_EQ(Notes({marked}), "x");

  Game::instance->currQuestType = &G::quest9;
  std::string runs;
  for (int wins = 0; wins < 4; ++wins) {
    Save().GetQuest(&G::quest9)->won = wins;
    runs += Notes({marked, Note("|")});
  }
  // Wins of 0, 1 and 3 give "x|", while 2 gives a bare "|", since the win in progress would then
  // be the third, which completes this mission.
  EXPECT_EQ(runs, "x|x||x|");
}

TEST_F(DialogTest, MissingCharactersAndSwitchedOffStarsDoNotStopAScript) {
  StartIn(kFirstTown);
  // Nobody taps during Notes, so a step that waited for a screen of stars or for a star that is
  // not thrown would use up the second before "end" is noted.
  EXPECT_EQ(Notes({{.mode = GiveGun, .L = "Nobody", .delay = 0},
                   {.mode = Invoke, .L = "Nobody", .L2 = "NPC", .L3 = "Hush", .delay = 0},
                   {.mode = RewardAnnounceStars},
                   {.mode = TossRewardToPlayerAndWait, .genType = &G::gun_star},
                   {.mode = WaitForInTown, .randPreDelay = 0.2f},
                   Note("end")}),
            "end");
  EXPECT_TRUE(Logged("Mode.GiveGun could not find Nobody"));
  EXPECT_TRUE(Logged("bad Invoke Nobody | NPC"));
}

TEST_F(DialogTest, TheDisplayAndThePauseButtonLeaveForAScriptAndReturnEvenAfterAnEmptyOne) {
  StartIn(kFirstTown);
  const SceneObject& hud = HumanHud::instance->Object();
  ::Dialog::Start({{.mode = Nothing, .delay = 1}});
  // Stops 0.1 seconds short of the step's delay, so the script is still running when the display
  // is looked at.
  pilot->Run(0.9f);
  EXPECT_GT(hud.position.y, G::screen_ey + 1);
  EXPECT_FALSE(Controls::instance->pauseButton->Active());

  // The script ends early in this second, and the rest is left for the display to come back before
  // the empty script sends it off again.
  pilot->Run(1);
  ::Dialog::Start({});
  // Checked without a step in between: a script with no steps has to end inside Start itself.
  EXPECT_FALSE(::Dialog::instance);
  pilot->Run(1);
  EXPECT_EQ(hud.position, HumanHud::instance->pos0);
  EXPECT_TRUE(Controls::instance->pauseButton->Active());
}

TEST_F(DialogTest, ALineSuitsThePlayerAndStaysOnScreen) {
  StartIn(kFirstTown, [](SaveData& save) { save.SetPlayerSkin(G::skin_prom); });
  const Rect view = Game::instance->maincam->VisibleArea();
  // Puts the speaker five units past the right edge, where a bubble placed beside her would be out
  // of view.
  Human::FindByName("Zoe")->MoveTo({view.max.x + 5, Human::boundy1, 0});
  const ::Dialog& dialog = ::Dialog::Start({{.mode = Focus, .L = "Zoe", .delay = 0},
                                            {.mode = DialogMode::Dialog, .L = "Zombies, [brogirl]!\nMore zombies!"}});
  pilot->Run(1);

  // The placeholder follows the skin set in the save. The lower-case "zombies" turns into
  // capitals, while the "Zombies" that opens the line stays as written.
  EXPECT_TRUE(Shows("Zombies, girl!\nMore ZOMBIES!"));
  // The upper right corner of the text is the one at risk, as she stands off to the right. The
  // view is asked for again because the camera may have moved since.
  const Vec2 corner = Vec2(dialog.cust->Object().position) + dialog.cust->textField->Extent().max;
  EXPECT_TRUE(Game::instance->maincam->VisibleArea().Contains(corner));
}

TEST_F(DialogTest, TheBubbleKeepsOffTheFaceOfSomeoneBehindTheSpeaker) {
  StartIn(kFirstTown);
  const ::Dialog& dialog =
      ::Dialog::Start({{.mode = Focus, .L = "Malah", .delay = 0},
                       {.mode = DialogMode::Dialog, .L = "A line that is long enough to reach him."}});
  pilot->Run(1);

  // A point 1.6 units above the character's position stands for the face.
  const Vec2 face = Vec2(Human::FindByName("Survivor")->Object().position) + Vec2(0, 1.6f);
  const SceneObject& bubble = dialog.cust->Object();
  const Vec2 half = bubble.Child("frame").Require<Image>().size / 2.0f;
  // The face is taken relative to the bubble, whose position is treated as the middle of its
  // frame. The extra parentheses keep the comma inside the braces from splitting the macro's
  // argument.
  EXPECT_FALSE((Rect{-half, half}.Contains(face - Vec2(bubble.position))));
}

TEST_F(DialogTest, GivingAWeaponDoesNotBringBackTheContinueButton) {
  StartIn(kFirstTown);
  ::Dialog::Start({{.mode = DialogMode::Dialog, .L = "Take this."},
                   {.mode = GiveGun, .L = "Player", .delay = 1, .gunType = &G::gun_pistol}});
  Press(G::joyType_continue);
  // Half a second is less than the delay of the GiveGun step, so the script is still running when
  // the button is looked for.
  ASSERT_TRUE(pilot->RunUntil([] { return ThePlayer().gunType == &G::gun_pistol; }, 0.5f));
  EXPECT_FALSE(ButtonFor(G::joyType_continue));
}

TEST_F(DialogTest, TheRideIsOfferedOnlyToWhoeverHasTheFare) {
  // One coin below the fare and exactly the fare: 999 must lead back to town, 1000 to the popup.
  for (const int coins : {999, 1000}) {
    StartIn(kFirstTown, [&](SaveData& save) { save.coins = coins; });
    TalkTo("Fred");
    ASSERT_TRUE(ReadOnUntil([] { return ButtonFor(G::joyType_accept); }));
    Press(G::joyType_accept);
    ASSERT_TRUE(ReadOnUntil([] { return ::Popup::instance || FreeInTown(); }));
    EXPECT_EQ(::Popup::instance != nullptr, coins == 1000);
    EXPECT_FALSE(Shows("Rewards"));
    // Accepting in the conversation takes no money yet, even when the popup opens.
    EXPECT_EQ(Save().coins, coins);
  }
}

TEST_F(DialogTest, TheSuggestionLinkIsEncodedAndAFailureToOpenItIsOnlyLogged) {
  StartIn(kFirstTown, {}, {"suggestionAddress=ideas@example.org"});
  // Replaces the real opener, so no mail program starts and the failing path is the one that runs.
  System::SetUrlOpener([](const std::string&) { return false; });
  ::Dialog::Start({{.mode = DialogQuestion, .L = "Ideas?", .L2 = "SuggestIdeas"}, Note("on")});
  Press(G::joyType_accept);
  EXPECT_TRUE(Logged("could not open mailto:ideas@example.org?subject=Rotwall%202&body=Suggestions%20Here%21"));
  EXPECT_TRUE(Logged("note on"));
  EXPECT_FALSE(Game::instance->fadingToBlack);
}

TEST(MailLink, NoPartCanAddAFieldOrARecipient) {
  // Left as they are, the comma could add a recipient and "?" or "&" a field, so they are
  // percent-encoded. The "é" becomes its two UTF-8 bytes, C3 and A9, and the line break 0A.
  EXPECT_EQ(MailLink("a@b.org,c?bcc=d", "x&y", "é\n"), "mailto:a@b.org%2Cc%3Fbcc%3Dd?subject=x%26y&body=%C3%A9%0A");
}

TEST_F(DialogTest, TheOfferOfAReplayPromisesWhatItPays) {
  StartIn(kFirstTown, [](SaveData& save) { save.quests[G::quest6.index].won = 1; });
  TheGame().currQuestType = &G::quest6;
  ::Dialog::Start({{.mode = DialogMode::Popup}, {.mode = AcceptDecline}});
  pilot->Run(1);
  EXPECT_TRUE(Shows("100 Coins"));
}

TEST_F(DialogTest, AWinPaysItsOwnCoinsOrItsChaptersAndAReplayPaysLess) {
  struct Case {
    const G::QuestType* quest;
    int wins;
    int coins;
  };
  StartIn(kLab);
  Game::instance->questzone = G::zones[3];
  // `wins` counts the wins before the one being paid. For quest9 two earlier wins make this the
  // completing one, worth 200, and three make it a replay, worth 80.
  for (const auto& [quest, wins, coins] :
       {Case{&G::quest1, 0, 30}, Case{&G::quest1, 1, 10}, Case{&G::quest9, 2, 200}, Case{&G::quest9, 3, 80},
        Case{&G::quest10a, 0, 260}, Case{&G::quest10a, 1, 100}}) {
    Game::instance->currQuestType = quest;
    Save().GetQuest(quest)->won = wins;
    // Starting from nothing makes the balance afterwards equal to the payment.
    Save().coins = 0;
    ::Dialog::Start({{.mode = RewardAnnounceCoins}});
    ASSERT_TRUE(ReadOnUntil(FreeInTown));
    EXPECT_EQ(Save().coins, coins) << quest->name << " after " << wins;
  }
}

TEST_F(DialogTest, AStepWithoutANameMeansTheCharacterThatWasCreatedWithoutOne) {
  StartIn(kLab);
  // L2 in CreateNPC is the name by which later steps of the script refer to the character. Bruce
  // gets none, so the GiveGun step with neither L nor L2 must find him, and "gurl" must find Zoe.
  Notes({{.mode = CreateNPC, .delay = 0, .npcType = &G::npc_bruce, .side = DialogSide::Right},
         {.mode = CreateNPC, .L2 = "gurl", .delay = 0, .npcType = &G::npc_zoe},
         {.mode = GiveGun, .delay = 0, .gunType = &G::gun_uzi},
         {.mode = GiveGun, .L2 = "gurl", .delay = 0, .gunType = &G::gun_axe}});
  EXPECT_EQ(Human::FindByName("Bruce")->gunType, &G::gun_uzi);
  EXPECT_EQ(Human::FindByName("Zoe")->gunType, &G::gun_axe);
}

TEST_F(DialogTest, WithStarsAsACurrencyAMissionsStarsAreTossedAndPaid) {
  // Static because the game keeps a pointer to the mission, which must stay valid after the test's
  // body has returned.
  static G::QuestType starry = G::quest3;
  starry.rewards = {{.coins = 5}, {.stars = 2}};
  StartIn(kFirstTown, {}, {"jx_starcurrency=on"});
  Game::instance->currQuestType = &starry;
  const int tossed = TossItem::ndestroyed;
  ::Dialog::Start({{.mode = Focus, .L = "Zoe", .delay = 0},
                   {.mode = TossRewardToPlayerAndWait, .genType = &G::gun_star},
                   {.mode = RewardAnnounceStars}});
  ASSERT_TRUE(ReadOnUntil(FreeInTown));
  // One star flies although two are paid: the toss is for show, and the amount comes from the
  // rewards.
  EXPECT_EQ(TossItem::ndestroyed, tossed + 1);
  EXPECT_EQ(Save().stars, 2);
}

TEST_F(DialogTest, AScriptCanTakeTheCameraAndGiveItBack) {
  StartIn(kFirstTown, {}, {"godmode=on"});
  BeginMission(G::quest3a);
  // A reference, so the checks below read where the camera is at that moment.
  const Vec3& camera = Game::instance->maincam->Object().position;
  SceneObject& sight = SceneObject::Create();
  sight.position.x = 60;
  Notes({{.mode = CameraFocusTarget, .delay = 5, .obj = &sight}}, 6);
  EXPECT_NEAR(camera.x, sight.position.x, 1);
  Notes({{.mode = SnapCameraToX0, .delay = 0}});
  EXPECT_EQ(camera.x, G::quest3a.x0);
  Notes({{.mode = AllowControls, .delay = 0}});
  EXPECT_EQ(Game::instance->objForCamToFocusOn, &ThePlayer().Object());
}

TEST_F(DialogTest, RunsAlongOneAxisKeepTheOtherAndAreWaitedFor) {
  StartIn(kSecondTown);
  const Vec3 start = ThePlayer().Object().position;
  // The runs have no delay, so WaitForIdle is what holds the script. RunToY keeps the x it starts
  // from; begun before the first run was over, it would miss start.x + 4.
  Notes({{.mode = Focus, .L = "Player", .delay = 0},
         {.mode = RunToX, .delay = 0, .f = start.x + 4},
         {.mode = WaitForIdle},
         {.mode = RunToY, .delay = 0, .f = -3},
         {.mode = WaitForIdle}},
        10);
  EXPECT_LT(glm::distance(Vec2(ThePlayer().Object().position), Vec2(start.x + 4, -3)), 0.5f);
}

}  // namespace
