// Missions of every mode, from the offer to the way home.
#include "actors/drop_thing.h"
#include "actors/enemy.h"
#include "actors/truck.h"
#include "app/settings.h"
#include "missions/missions.h"
#include "missions/missions_fixture.h"
#include "missions/popup.h"
#include "missions/stage_button.h"
#include "shell/game_over.h"
#include "shell/options.h"
#include "toolkit/alert.h"
#include "toolkit/buttons.h"
#include "toolkit/random_draws.h"

namespace {

// Plays missions with a stick finger and a fire finger, from the offer to the return to town.
// FightUntil steers by WayToGo and shoots in short bursts until a condition holds, which is enough
// to win any of the modes listed for EveryModeTest. That suite takes each mode through a win, a
// death and a surrender, with SetUp doing the offer. The remaining tests set up single situations,
// often by calling Win or changing a count directly, and check what follows.
constexpr int kRight = 1;
constexpr float kTooClose = 1.5f;
// Two different numbers, so that both touches can be held at the same time.
constexpr int kStickFinger = 1;
constexpr int kFireFinger = 2;

class QuestTest : public MissionsTest {
 protected:
  static void Arm(SaveData& save) {
    // Enough for the ride that Fred offers, which is not given to a player with 999.
    save.coins = 1000;
    save.Unlock(&G::gun_assaultrifle);
    save.EquipGun(0, &G::gun_assaultrifle);
  }

  static void PushStick(Vec2 direction) {
    const Vec2 centre = Pilot::PixelOf(Controls::instance->joystick->Object());
    // Pixels count downwards while the world counts upwards, hence the negative y. The direction
    // is normalized, so the stick is pushed 70 pixels out however far the goal is.
    Input::FingerDown(kStickFinger, centre + Normalized(direction) * Vec2(70, -70));
  }

  // To a drop; else at an enemy, breaking away from one that is nearer than the muzzle; else onwards.
  static Vec2 WayToGo() {
    const Vec3 here = ThePlayer().Object().position;
    // Drops come before enemies, which is also how a key gets picked up.
    if (const DropThing* drop = DropThing::all.First()) return Vec2(drop->Object().position - here);
    const Enemy* enemy = Enemy::ClosestValidTarget(here);
    if (!enemy) return {kRight, 0};
    const Vec2 way(enemy->Object().position - here);
    // An enemy 2 units away is walked at; one at 1 unit is too near, and a random direction breaks
    // the contact.
    return glm::length(way) > kTooClose ? way : Vec2(G::RandomDirection(1));
  }

  bool FightUntil(const std::function<bool()>& done, float seconds) {
    const float deadline = Time::Now() + seconds;
    while (!done() && Time::Now() < deadline) {
      PushStick(WayToGo());
      // A step between the two touches lets the game take in the stick before the fire button goes
      // down.
      pilot->Step();
      Input::FingerDown(kFireFinger, Pilot::PixelOf(Controls::instance->joyButtons[0]->Object()));
      pilot->RunUntil(done, 0.3f);
      // Letting go and waiting two steps makes the next round begin with fresh touches.
      Input::CancelFingers();
      pilot->Step(2);
    }
    // Asked again because the loop may also have ended on the deadline.
    return done();
  }

  static bool Won() { return Quest::instance->won; }

  void Surrender() {
    pilot->Tap(*Controls::instance->pauseButton);
    // The surrender button is looked up after the options have had time to open.
    pilot->Run(1);
    pilot->Tap(*SceneObject::Find("button_surrender"));
  }
};

TEST_F(QuestTest, ANewPlayerGetsThroughTheOpeningAndTheFirstMissionToASavedReward) {
  // Launch is used in place of StartIn, so no save is written and the opening is played.
  Launch({"godmode=on"});
  ASSERT_TRUE(pilot->RunUntil([] { return Dialog::instance; }, 10));
  ASSERT_TRUE(ReadOnUntil([] { return !Dialog::instance; }));
  EXPECT_EQ(ThePlayer().skin, &G::skin_dude);
  EXPECT_EQ(ThePlayer().gunType, &G::gun_pistol);

  TalkTo("Survivor");
  // Stops at the popup, as ReadOnUntil does not answer questions.
  ASSERT_TRUE(ReadOnUntil([] { return Popup::instance; }));
  pilot->Run(1);
  for (const char* text : {"New Mission!", "Scavenge", "Kill 10 zombies", "50 Coins", "Loot Box"}) {
    EXPECT_TRUE(Shows(text)) << text;
  }
  AcceptMission();
  EXPECT_TRUE(Shows("Kill 10 more ZOMBIES"));
  ASSERT_TRUE(FightUntil(Won, 300));
  ASSERT_TRUE(ReadOnUntil(FreeInTown));

  const SavedState saved = OnDisk();
  EXPECT_TRUE(saved.beatIntro);
  EXPECT_EQ(saved.quests[G::quest3a.index].won, 1);
  EXPECT_EQ(saved.npcs[G::npc_survivor.index].missions, 1);
  // A lower bound: the reward is 50, and the fight may have brought in more.
  EXPECT_GE(saved.coins, 50);
  // The loot box must have given one hat, which shows as a single entry at level 1.
  EXPECT_EQ(std::ranges::count(saved.hats, 1, &SavedState::Hat::level), 1);
}

// Who offers the mission: a character in town, or a node of the map.
struct Offer {
  // Used to name the test, not to choose the mode; that comes from the quest.
  const char* mode;
  const G::QuestType* quest;
  const char* character;
  // Below zero means a character in town makes the offer. It also decides where the game starts:
  // the first town without a node, the laboratory with one.
  int node = -1;
  bool planted = false;  // no row has the mode, so the test puts the mission on the node
};

// The brain hunt of the map, as a hunt for a key; made on first use, once the catalogue exists.
const G::QuestType* KeyHunt() {
  // A single copy for the whole run, so the address planted on the node equals the one SetUp
  // compares with.
  static const G::QuestType hunt = [] {
    G::QuestType quest = G::quest7;
    quest.mode = G::QuestMode::FindKey;
    return quest;
  }();
  return &hunt;
}

// The suite's tests are named from this output, so a mode must consist of letters, digits or
// underscores.
void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.mode; }

class EveryModeTest : public QuestTest, public testing::WithParamInterface<Offer> {
 protected:
  void SetUp() override {
    const Offer& offer = GetParam();
    StartIn(offer.node < 0 ? kFirstTown : kLab, Arm, {"godmode=on"});
    TalkTo(offer.character);
    if (offer.node >= 0) {
      pilot->Run(1);
      StageButton& node = *Missions::instance->stages.at(offer.node);
      // Has to happen before the tap, which opens whatever mission the node holds at that moment.
      if (offer.planted) node.quest = offer.quest;
      pilot->Tap(node.Object());
    }
    AcceptMission();
    // Catches an offer that led to some other mission, which could otherwise pass the tests below.
    ASSERT_EQ(Quest::instance->type, offer.quest);
  }

  void ExpectHomeWithoutAWin() {
    ASSERT_TRUE(pilot->RunUntil(FreeInTown, 15));
    EXPECT_FALSE(Save().QuestCompleted(GetParam().quest));
    // Background, layout of the controls and weapon may all differ during a mission, so each must
    // be back as it was in town.
    EXPECT_EQ(Game::instance->currbg, Game::instance->zone->bg);
    EXPECT_FALSE(Controls::instance->Vertical());
    EXPECT_EQ(ThePlayer().gunType, &G::gun_assaultrifle);
  }
};

TEST_P(EveryModeTest, CanBeWon) {
  ApplySetting("jx_deadlyHumans=on");
  ASSERT_TRUE(FightUntil(Won, 600));
  pilot->Run(0.5f);
  EXPECT_TRUE(Shows("Mission Complete!"));
  ASSERT_TRUE(ReadOnUntil(FreeInTown));
  EXPECT_EQ(OnDisk().quests[GetParam().quest->index].won, 1);
}

TEST_P(EveryModeTest, CanBeLost) {
  pilot->Run(6);
  // SetUp turned god mode on, and here the player has to be mortal.
  ApplySetting("godmode=off");
  ApplySetting("killPlayer=on");
  pilot->Run(3);
  ASSERT_TRUE(GameOver::instance);
  EXPECT_TRUE(Quest::instance->lost);
  // A win that arrives after the loss must count for nothing, neither now nor in the save.
  Quest::instance->Win();
  pilot->Tap(viewSize / 2.0f);
  ExpectHomeWithoutAWin();
}

TEST_P(EveryModeTest, CanBeSurrendered) {
  pilot->Run(6);
  Surrender();
  // The same late win, this time after giving up.
  Quest::instance->Win();
  ExpectHomeWithoutAWin();
}

// Seven modes times three tests make 21. The empty first argument leaves the suite's name without
// a prefix.
INSTANTIATE_TEST_SUITE_P(, EveryModeTest,
                         testing::Values(Offer{"KillXZombies", &G::quest1, "Zoe"}, Offer{"Panels", &G::quest2, "Malah"},
                                         Offer{"DefendWall", &G::quest4, "Lewis"}, Offer{"Truck", &G::quest5, "Fred"},
                                         Offer{"CollectBrains", &G::quest7, "Missions", 7},
                                         Offer{"Scooter", &G::quest8, "Missions", 5},
                                         Offer{"FindKey", KeyHunt(), "Missions", 7, true}),
                         testing::PrintToStringParamName());

TEST_F(QuestTest, OnlyEnemiesCountAsKillsAndTheLastOneWinsAtOnce) {
  StartIn(kFirstTown, Arm, {"godmode=on"});
  BeginMission(G::quest1);
  ASSERT_TRUE(pilot->RunUntil([] { return Enemy::NumAlive() > 0; }, 5));
  // One short of the goal, so the next counted death decides the mission.
  Quest::instance->zombiesKilled = G::quest1.zombiesToKill - 1;
  // Zoe's death must leave the count alone: the prompt still asks for one more.
  Human::FindByName("Zoe")->Die();
  EXPECT_TRUE(Shows("Kill 1 more ZOMBIE"));
  EXPECT_FALSE(Won());
  Enemy::all.First()->Instagib();
  // No step lies between the kill and this check, so the win has to come from the kill itself.
  EXPECT_TRUE(Won());
}

TEST_F(QuestTest, FindKeyDropsOneKeyAndIsWonByPickingItUp) {
  // Static, as the game goes on pointing at it after the test's body ends.
  static G::QuestType hunt = G::quest3;
  hunt.mode = G::QuestMode::FindKey;
  StartIn(kFirstTown, Arm, {"godmode=on"});
  BeginMission(hunt);
  ASSERT_TRUE(pilot->RunUntil([] { return Enemy::NumAlive() == 2; }, 5));
  for (Enemy& enemy : Enemy::all) enemy.Instagib();
  // Two enemies die and one key falls. The kills alone do not win; FightUntil then walks to the
  // key because drops come first.
  EXPECT_EQ(DropThing::NumByType(DropThing::type_key), 1);
  EXPECT_FALSE(Won());
  ASSERT_TRUE(FightUntil(Won, 60));
  EXPECT_EQ(Quest::instance->keysPickedup, 1);
}

TEST_F(QuestTest, APanelMovesOnWhenItsLastEnemyIsRemovedWithoutDying) {
  StartIn(kFirstTown, Arm, {"godmode=on", "fastquests=on"});
  BeginMission(G::quest2);
  ASSERT_TRUE(pilot->RunUntil([] { return Enemy::NumAlive() == 1; }, 5));
  // Removes the enemy without its death being played, so a panel that counted only deaths would
  // wait for ever.
  G::SafeDestroyObject(Enemy::all.First());
  pilot->Run(3);
  EXPECT_TRUE(Shows("Continue ->"));
  EXPECT_EQ(Enemy::NumAlive(), 0);

  // The finger stays down through the wait that follows, so the player keeps walking into the next
  // panel.
  PushStick({kRight, 0});
  EXPECT_TRUE(pilot->RunUntil([] { return Enemy::NumAlive() == 1; }, 10));
  EXPECT_EQ(Quest::instance->currpanel, 2);
  EXPECT_FALSE(Shows("Continue ->"));
}

TEST_F(QuestTest, ThePromptToMoveOnDoesNotFollowThePlayerHome) {
  StartIn(kFirstTown, Arm, {"godmode=on", "fastquests=on"});
  BeginMission(G::quest2);
  ASSERT_TRUE(FightUntil([] { return Shows("Continue ->"); }, 30));
  Surrender();
  ASSERT_TRUE(pilot->RunUntil(FreeInTown, 15));
  // The transparency is read directly because Shows looks at the text and not at its colour.
  EXPECT_EQ(Alert::instanceTopRight->textField->color.a, 0);
}

TEST_F(QuestTest, TheTruckStartsBreaksDownAndStartsAgain) {
  StartIn(kFirstTown, Arm, {"godmode=on"});
  BeginMission(G::quest5);
  const Quest& quest = *Quest::instance;
  pilot->Run(3);
  EXPECT_TRUE(Shows("17.5km to next area"));
  EXPECT_EQ(Enemy::NumAlive(), 0);

  // A side of 1 marks the breakdown and -1 the truck on its way again.
  ASSERT_TRUE(pilot->RunUntil([&] { return quest.truck->side == 1; }, 20));
  EXPECT_NEAR(quest.battleTime, 13.7f, 0.1f);
  // Not yet moving after 11.9 seconds but moving within 5.2 more, so the stop lasts between 11.9
  // and 17.1 seconds.
  EXPECT_FALSE(pilot->RunUntil([&] { return quest.truck->side == -1; }, 11.9f));
  EXPECT_TRUE(pilot->RunUntil([&] { return quest.truck->side == -1; }, 5.2f));
}

TEST_F(QuestTest, AtAWallTheAllySpeaksFromWellInsideTheView) {
  StartIn(kFirstTown, Arm);
  BeginMission(G::quest4);
  Human& lewis = *Human::FindByName("Lewis");
  const float edge = Game::instance->screen_x0();
  // Places him right on the left edge of the view, from where the script must bring him at least
  // 0.8 inwards and keep him more than 1.2 from the player.
  lewis.MoveTo({edge, ThePlayer().Object().position.y, 0});
  Quest::instance->Win();
  ASSERT_TRUE(pilot->RunUntil([] { return ButtonFor(G::joyType_continue); }, 10));
  EXPECT_GT(lewis.Object().position.x, edge + 0.8f);
  EXPECT_GT(lewis.Dist2D(ThePlayer()), 1.2f);
}

TEST_F(QuestTest, AFastRunnerStillGetsToAnswerTheWinScriptInTown) {
  StartIn(kFirstTown, [](SaveData& save) { save.SavedPerk(&G::perk_runspeed)->lvl = G::perk_runspeed.maxrank; });
  BeginMission(G::quest3);
  Quest::instance->Win();
  ASSERT_TRUE(pilot->RunUntil([] { return Game::instance->intown; }, 10));
  // Nothing is tapped for ten seconds, and the line must still be there to be answered.
  pilot->Run(10);
  EXPECT_TRUE(ButtonFor(G::joyType_continue));
}

// The developer's buttons stand in for whatever else may ask for other buttons while a line waits: they can ask for any
// mode, at any moment.
TEST_F(QuestTest, ALineThatWaitsForItsTapKeepsItsButtonWhateverElseIsAskedFor) {
  StartIn(kFirstTown, Arm, {"cornerTaps=1"});
  BeginMission(G::quest4);
  ASSERT_TRUE(pilot->RunUntil([] { return !Dialog::instance; }, 5));
  pilot->Tap(*Controls::instance->pauseButton);
  pilot->Run(1);
  ASSERT_TRUE(Options::instance);
  // The order of corners that brings up the developer's buttons; the setting above makes one tap
  // on each enough.
  for (const char* corner : {"corner1", "corner2", "corner1"}) pilot->Tap(Options::instance->Object().Child(corner));
  const auto tapDeveloperButton = [&](std::string_view label) {
    for (const SceneObject* child : Options::instance->Object().Children()) {
      if (const auto* button = child->Get<UIButton>(); button && button->Label() == label) return pilot->Tap(*child);
    }
    FAIL() << "no developer button " << label;
  };

  tapDeveloperButton("Win Quest");
  ASSERT_TRUE(pilot->RunUntil([] { return ButtonFor(G::joyType_continue); }, 10));
  for (const char* mode : {"C.AsWeapons", "C.AsNpc", "C.AsAcceptDecline"}) {
    tapDeveloperButton(mode);
    // Gives a change of buttons the chance to take effect before the check.
    pilot->Step();
    EXPECT_TRUE(ButtonFor(G::joyType_continue)) << mode;
  }
  Options::instance->Close();
  ASSERT_TRUE(ReadOnUntil(FreeInTown));

  // A declined chat takes its waiting line with it.
  TalkTo("Zoe");
  ASSERT_TRUE(pilot->RunUntil([] { return ButtonFor(G::joyType_decline); }, 10));
  Press(G::joyType_decline);
  pilot->Step();
  EXPECT_FALSE(Dialog::instance);
  EXPECT_TRUE(ButtonFor(G::joyType_shoot));
}

TEST_F(QuestTest, ASurrenderWhileAnotherMissionBeginsLeadsHomeToTheControls) {
  StartIn(kFirstTown, Arm);
  BeginMission(G::quest3);
  ASSERT_TRUE(pilot->RunUntil([] { return !Dialog::instance; }, 5));
  // Puts up the answer buttons by hand during the fight, so that accepting starts a second mission
  // while the first is still on.
  Controls::instance->AsAcceptDecline();
  Press(G::joyType_accept);
  ASSERT_TRUE(Game::instance->fadingToBlack);
  Surrender();
  ASSERT_TRUE(pilot->RunUntil(FreeInTown, 20));
  // Extra time for anything left over from the interrupted start to show itself.
  pilot->Run(5);
  EXPECT_FALSE(Quest::instance);
  EXPECT_FALSE(Dialog::instance);
  EXPECT_TRUE(ButtonFor(G::joyType_shoot));
}

TEST_F(QuestTest, TheWinOfAReplayBringsInWhoeverLivesInTownByNowAndNoTwin) {
  for (const auto& [quest, character] : {std::pair{&G::quest2, &G::npc_anya}, {&G::quest5, &G::npc_bruce}}) {
    SCOPED_TRACE(character->name);
    StartIn(kFirstTown, [quest = quest](SaveData& save) {
      Arm(save);
      // The mission already has its full number of wins, so the one below is a replay and the
      // character may live in town.
      save.GetQuest(quest)->won = quest->ntimes;
    });
    BeginMission(*quest);
    Quest::instance->Win();
    ASSERT_TRUE(ReadOnUntil(FreeInTown));
    int copies = 0;
    for (const NPC& npc : NPC::all) copies += npc.npcType == character ? 1 : 0;
    // Zero would mean that nobody came, and two that the script added a twin to the one in town.
    EXPECT_EQ(copies, 1);
  }
}

TEST_F(QuestTest, EveryMissionsScriptsRunToTheirEnd) {
  std::vector<const G::QuestType*> quests(G::quests.begin(), G::quests.end());
  // Empty entries of the table would be dereferenced below. If this puts quest4c in more than
  // once, the check for completed missions skips the repeats.
  std::ranges::replace(quests, nullptr, &G::quest4c);
  StartIn(kFirstTown, Arm, {"godmode=on"});
  Game::instance->questzone = G::zones[3];
  for (const G::QuestType* quest : quests) {
    if (Save().QuestCompleted(quest)) continue;
    SCOPED_TRACE(quest->index);
    // A mission without an opening script is started from the laboratory, quest6 from the second
    // town and the others from the first.
    Save().zone = quest->seq_intro.empty() ? kLab : quest == &G::quest6 ? kSecondTown : kFirstTown;
    BeginMission(*quest);
    pilot->Run(5);
    // Winning by call skips the fight, as the scripts are what is being tested.
    Quest::instance->Win();
    ASSERT_TRUE(ReadOnUntil(FreeInTown));
    EXPECT_EQ(Save().QuestCompletedTimes(quest), 1);
  }
  // A script goes on when a character is missing and merely logs it, so reaching the end proves
  // nothing without these two checks.
  EXPECT_FALSE(Logged("could not find"));
  EXPECT_FALSE(Logged("bad Invoke"));
}

}  // namespace
