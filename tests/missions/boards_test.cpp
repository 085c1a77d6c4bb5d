// The full-screen menus: the maps and the perks board.
#include "engine/render/sprite_renderer.h"
#include "missions/battle_map.h"
#include "missions/icon_amount.h"
#include "missions/inventory_button.h"
#include "missions/missions.h"
#include "missions/missions_fixture.h"
#include "missions/perks.h"
#include "missions/stage_button.h"
#include "toolkit/black_fade.h"
#include "toolkit/buttons.h"
#include "toolkit/sprite_array.h"
#include "toolkit/upcalls.h"

namespace {

// Opens the mission map, the perks board and a battle map, taps their buttons and checks what they
// show, lock and save. Tests start in a town or the lab, reach a board by talking to its npc, and
// let the game run for a while before they use it. Tap adds half a second after the press so that
// the board can react; calling the pilot directly leaves that out. Locks opens and closes the map
// within one call, so each result comes from a newly opened map that reflects the save at that
// moment.
class BoardsTest : public MissionsTest {
 protected:
  void Tap(const Component& button) {
    pilot->Tap(button.Object());
    pilot->Run(0.5f);
  }

  Missions& OpenMap() {
    TalkTo(G::npc_labguy3.name);
    pilot->Run(1);
    return *Missions::instance;
  }

  // One letter for each node: locked or open.
  std::string Locks() {
    const Missions& map = OpenMap();
    std::string locks;
    for (const Ref<StageButton>& stage : map.stages) locks += stage->Locked() ? 'L' : 'o';
    Tap(*map.closebutton);
    return locks;
  }
};

TEST_F(BoardsTest, ANodeOpensOnceAllItsParentsAreComplete) {
  StartIn(kLab);
  Save().GetQuest(&G::quest9)->won = 2;
  // Letters follow the order of the map's stages. Counting from 0, nodes 1, 3, 4, 6, 8 and 9 are
  // locked here, and 4, 8 and 9 still are after the next wins.
  EXPECT_EQ(Locks(), "oLoLLoLoLL");
  Save().GetQuest(&G::quest9)->won = 3;
  Save().GetQuest(&G::quest9b)->won = 1;
  Save().GetQuest(&G::quest8)->won = 1;
  EXPECT_EQ(Locks(), "ooooLoooLL");
  Save().GetQuest(&G::quest9c)->won = 1;
  Save().GetQuest(&G::quest8b)->won = 1;
  Save().GetQuest(&G::quest10a)->won = 1;
  EXPECT_EQ(Locks(), "oooooooooo");
  // Opening and closing the map three times must leave the player free to move.
  EXPECT_TRUE(FreeInTown());
}

TEST_F(BoardsTest, TheMapTurnsItsPagesAndPlaysABriefingThatCanBeDeclined) {
  StartIn(kLab, [](SaveData& save) { save.GetQuest(&G::quest9)->won = 5; });
  const Missions& map = OpenMap();
  Tap(*map.bright);
  EXPECT_TRUE(Shows("(in development)"));
  EXPECT_TRUE(map.stages.empty());
  Tap(*map.bleft);
  // Turning back must build the first page again, after the page in development had emptied the
  // stages.
  EXPECT_EQ(map.lines.size(), 7U);

  Tap(*map.stages[4]);
  EXPECT_TRUE(Shows("Locked\nPlay all previous missions first"));
  EXPECT_FALSE(ButtonFor(G::joyType_continue));

  Tap(*map.stages[2]);
  EXPECT_TRUE(Shows("\"Beyond The Wall\""));
  // Five wins still fill no more than three stars.
  EXPECT_EQ(map.stars->Filled(), 3);
  EXPECT_EQ(map.human->skin, &G::skin_bruce);
  // Accept shows up only when the briefing has reached its last speech, which the next line relies
  // on.
  ASSERT_TRUE(ReadOnUntil([] { return ButtonFor(G::joyType_accept); }));
  EXPECT_TRUE(Shows(G::quest9.speeches.back().text));
  Press(G::joyType_decline);
  EXPECT_FALSE(map.human->IsRunning());
  Tap(*map.stages[2]);
  // A declined briefing starts again from its first speech and does not resume where it was left.
  EXPECT_TRUE(Shows(G::quest9.speeches.front().text));
}

TEST_F(BoardsTest, ABriefingOfOneLineOrNoneEndsInAcceptAndDecline) {
  // A copy, so that cutting its speeches leaves the game's own quest as it is. It is static
  // because the running quest keeps a pointer to it, which must stay good after this function
  // returns.
  static G::QuestType terse = G::quest7;
  StartIn(kLab);
  const Missions& map = OpenMap();
  map.stages[0]->quest = &terse;
  // One line comes twice to show that a declined briefing can be opened again. The last round
  // leaves no speeches, and that is the state in which the mission is then accepted.
  for (const int lines : {1, 1, 0}) {
    terse.speeches.resize(lines);
    Tap(*map.stages[0]);
    EXPECT_TRUE(ButtonFor(G::joyType_accept)) << lines;
    Press(G::joyType_decline);
  }
  Tap(*map.stages[0]);
  AcceptMission();
  EXPECT_EQ(Quest::instance->type, &terse);
  EXPECT_FALSE(Missions::instance);
}

TEST_F(BoardsTest, PointsMoveBetweenPerksTakeEffectAtOnceAndSurviveAQuit) {
  // These are places in the board's row of rounds, not the perk indexes that the save uses.
  constexpr int kSprint = 8;
  constexpr int kLife = 9;
  constexpr int kLocked = 10;
  StartIn(kLab);
  const int hearts = ThePlayer().hearts;
  TalkTo(G::npc_labguy2.name);
  pilot->Run(1);
  const Perks& perks = *Perks::instance;

  Tap(*perks.rounds[kLife]);
  // With no free point there is nothing to upgrade with. Taking a level from this perk frees one,
  // shown by amount1, and costs the player a heart at once.
  EXPECT_FALSE(perks.b_upgrade->IsRunning());
  Tap(*perks.b_downgrade);
  EXPECT_EQ(ThePlayer().hearts, hearts - 1);
  EXPECT_EQ(perks.amount1->Amount(), 1);

  Tap(*perks.rounds[kLocked]);
  EXPECT_TRUE(Shows("Locked"));
  // A point is free now, so it is the lock that keeps the button away.
  EXPECT_FALSE(perks.b_upgrade->IsRunning());

  Tap(*perks.rounds[kSprint]);
  EXPECT_FALSE(perks.b_downgrade->IsRunning());
  Tap(*perks.b_upgrade);
  // The single point is spent, so the button goes away again.
  EXPECT_FALSE(perks.b_upgrade->IsRunning());
  EXPECT_EQ(perks.rounds[kSprint]->digits->text, "1");
  EXPECT_GT(ThePlayer().runSpeedBoost2, 0);
  EXPECT_EQ(OnDisk().perks[G::perk_runspeed.index].lvl, 1) << "with the board still open";

  // Tapped through the pilot, without the extra half second, so the player must be free as soon as
  // the tap is done.
  pilot->Tap(perks.closebutton->Object());
  EXPECT_TRUE(FreeInTown());
  // Ends the game first, so that the file is read as the quit left it.
  pilot.reset();
  EXPECT_EQ(OnDisk().perks[G::perk_life.index].lvl, 1);
}

// A slit between the two would show a strip of the survivor, who stands behind the board, through the dimmer.
TEST_F(BoardsTest, ThePerkDetailsHangFromUnderTheBoardWithNoGap) {
  StartIn(kLab);
  TalkTo(G::npc_labguy2.name);
  pilot->Run(1);
  const SceneObject& perks = Perks::instance->Object();
  const SceneObject& board = perks.Child("board");
  const SceneObject& details = perks.Child("details");
  const Image& boardPanel = board.Require<Image>();
  const Image& detailsPanel = details.Require<Image>();
  // Positions are centres, so half the height leads to an edge. Both panels hang from the same
  // parent, which makes their local positions comparable.
  const float boardBottom = board.position.y - boardPanel.size.y / 2;
  const float detailsTop = details.position.y + detailsPanel.size.y / 2;
  EXPECT_GT(detailsTop, boardBottom + boardPanel.border);  // the upper corners of the details stay out of sight
  // A larger z is farther away, so the board covers the part where the two overlap.
  EXPECT_GT(details.position.z, board.position.z);
}

TEST_F(BoardsTest, ABattleMapDimsTheWorldAndItsNodesWobbleWhenTapped) {
  StartIn(kFirstTown);
  const BattleMap& map = SceneObject::Create().Add<BattleMap>();
  SceneObject& node = SceneObject::Create();
  node.Add<CircleCollider>().trigger = true;
  node.Add<BattleMapNode>();
  // Keep::Local makes the node's position count from the map, so it goes along when the map moves
  // to the camera. The y set next is 3 above the map's centre.
  node.SetParent(&map.Object(), Keep::Local);
  node.position.y = 3;
  pilot->Run(1);
  EXPECT_GT(BlackFade::MaxAlpha(), 0.5f);
  EXPECT_NEAR(map.Object().position.x, G::MainCameraPosition().x, 0.1f);

  pilot->Tap(node);
  // Three steps are short enough to catch the node while it still wobbles.
  pilot->Step(3);
  EXPECT_NE(node.scale, Vec3(1, 1, 1));
}

}  // namespace
