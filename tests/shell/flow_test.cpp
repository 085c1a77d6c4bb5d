// From the title to a town, into a mission, and back by way of the game-over screen.
#include <gmock/gmock.h>

#include "actors/npc.h"
#include "missions/dialog.h"
#include "missions/human_hud.h"
#include "missions/human_hud_currency.h"
#include "missions/popup.h"
#include "missions/quest.h"
#include "shell/game_over.h"
#include "shell/shell_fixture.h"
#include "toolkit/multi_line_text.h"

namespace {

using FlowTest = ShellTest;
using Residents = std::vector<const G::NPCType*>;

// Follows the game between its large states: title, town, mission and game over. A test usually
// writes a save first, because the town is built from it when entered, and then acts through taps,
// keys or direct calls on the game. Fades and short waits lie between the states, so time has to
// run before a tap counts or a new scene can be checked. This point is a spot on the screen away
// from any particular button, for taps that may land anywhere.
const Vec2 kAnywhere{640, 60};

Residents TownsPeople() {
  Residents people;
  // Keeps the order of NPC::all, so comparing two lists checks the order of the residents as well
  // as who they are.
  for (const NPC& npc : NPC::all) people.push_back(npc.npcType);
  return people;
}

TEST_F(FlowTest, TheTitleLeadsANewPlayerIntoTheOpening) {
  Start();
  pilot->Run(1);
  pilot->Tap(kAnywhere);
  // A tap one second in is still too early: no save is written. The same tap 0.3 seconds later is
  // accepted.
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  EXPECT_TRUE(TheGame().gaus1->Enabled());

  pilot->Run(0.3f);
  pilot->Tap(kAnywhere);
  pilot->Tap(kAnywhere);
  // The second of the two quick taps must not load the game again, hence one log line and one
  // save.
  EXPECT_EQ(std::ranges::count_if(log, [](auto& line) { return line.starts_with("morva loading game"); }), 1);
  EXPECT_EQ(OnDisk().nsaved, 1);

  pilot->Run(3.5f);
  EXPECT_FALSE(SceneObject::Find("title"));
  EXPECT_FALSE(TheGame().gaus1->Enabled() || TheGame().rgb->Enabled() || TheGame().brightConSat->Enabled());
  EXPECT_EQ(TheGame().iris->Radius, IrisFilter::kOpen);
  EXPECT_TRUE(Dialog::instance && Save().playedIntro);
  EXPECT_EQ(TownsPeople(), Residents{&G::npc_survivor});
  // The player starts beyond the left edge of the view, to walk in during the opening.
  EXPECT_LT(TheGame().player->Object().position.x, TheGame().screen_x0());
  EXPECT_FALSE(Stick().IsRunning());

  pilot->Tap(*Controls::instance->pauseButton);
  // The pause button must not open the options while the opening plays.
  EXPECT_FALSE(Options::instance);
}

TEST_F(FlowTest, EachTownHasItsPeopleItsTruckAndItsBackdrop) {
  // `won` names a quest already won, or is null. Winning can add a resident: quest2 brings
  // npc_anya to zone 0, and quest5 brings npc_bruce to zone 1.
  const struct {
    int zone;
    const G::QuestType* won;
    Residents people;
    bool truck;
  } towns[] = {
      {0, nullptr, {&G::npc_zoe, &G::npc_trucker, &G::npc_malah, &G::npc_survivor, &G::npc_lewis}, true},
      {0,
       &G::quest2,
       {&G::npc_zoe, &G::npc_trucker, &G::npc_malah, &G::npc_anya, &G::npc_survivor, &G::npc_lewis},
       true},
      {1, nullptr, {&G::npc_trucker2}, true},
      {1, &G::quest5, {&G::npc_trucker2, &G::npc_bruce}, true},
      {2, nullptr, {&G::npc_labguy1, &G::npc_labguy2, &G::npc_labguy3, &G::npc_labguy4}, false},
      {3, nullptr, {&G::npc_survivor2}, false},
      {4, nullptr, {}, false},
  };
  for (const auto& town : towns) {
    SCOPED_TRACE(town.zone);
    WriteSave([&](SavedState& save) {
      save.zone = town.zone;
      if (town.won) save.quests[town.won->index].won = 1;
    });
    EnterTown();
    EXPECT_EQ(TownsPeople(), town.people);
    EXPECT_EQ(SceneObject::Find("faketruck") != nullptr, town.truck);
    const std::string& wanted = G::zones[town.zone]->bg;
    // All four backdrops exist in each town and just one is active. A zone that names none falls
    // back to city1.
    for (const std::string root : {"city1", "forest1", "asiantown1", "safehouse1"}) {
      EXPECT_EQ(SceneObject::Find(root)->Active(), root == (wanted.empty() ? "city1" : wanted));
    }
  }
}

TEST_F(FlowTest, ThePlayerAndTheCameraStayWithinTheTown) {
  EnterTown({"fastrun=true"});
  // Both keys stay down, so the player runs to the lower right until the limits stop him.
  Input::SetKey(Key::D, true);
  Input::SetKey(Key::S, true);
  pilot->Run(4);
  const Vec3 player = TheGame().player->Object().position;
  EXPECT_NEAR(player.y, -4.5f, 0.15f);
  EXPECT_NEAR(player.x, TheGame().camRestrict_x1, 1);
  EXPECT_NEAR(TheGame().screen_x1(), TheGame().camRestrict_x1, 1e-3f);
  EXPECT_EQ(TheGame().camNoEffectsWorld->Object().position, TheGame().maincam->Object().position);
}

TEST_F(FlowTest, AMenuHidesTheCommonThingsAndTheStickWaitsForItsMode) {
  EnterTown();
  Game& game = TheGame();
  const auto shown = [&] {
    // The order is fixed, as index 3 is used below for the stick; the residents' name labels
    // follow from index 4.
    std::vector<bool> active{Controls::instance->Object().Active(), game.player->hud->Object().Active(),
                             game.hudcurr->Object().Active(), Stick().Object().Active()};
    for (const NPC& npc : NPC::all) active.push_back(npc.nameText->Object().Active());
    return active;
  };
  const std::size_t things = shown().size();
  // Four fixed entries and more than five in all means that at least two name labels are covered.
  ASSERT_GT(things, 5);

  game.HideCommon();
  EXPECT_EQ(shown(), std::vector<bool>(things, false));
  game.ShowCommon();
  std::vector<bool> all(things, true);
  // ShowCommon must leave the stick hidden, since that depends on the control mode.
  all[3] = false;
  EXPECT_EQ(shown(), all);

  game.Hide("city1");
  EXPECT_FALSE(game.city1->Active());
  game.Show("city1");
  // An unknown name is passed over without an error.
  game.Show("no such thing");
  EXPECT_TRUE(game.city1->Active());
}

TEST_F(FlowTest, AClearSparesTheListedRootsOnce) {
  EnterTown();
  // Not in keepObjs, yet expected to survive the clear; the crate below survives because it is
  // listed. A Ref turns false once its object is destroyed.
  const Ref<SceneObject> byName = &SceneObject::Create("a shadow");
  const Ref<SceneObject> byList = &SceneObject::Create("crate");
  TheGame().keepObjs = {byList};
  // With -1 there is no town to build, so no residents appear and the backdrop comes from nextbg.
  TheGame().nextzone = -1;
  TheGame().nextbg = "forest1";
  TheGame().GoBackToTown_Final();
  pilot->Step();
  EXPECT_TRUE(byName && byList && TheGame().camTopMost && NPC::all.Empty());
  EXPECT_EQ(TheGame().currbg, "forest1");

  TheGame().ClearObjects(Game::commonActorsToKeep);
  pilot->Step();
  // The list held for one clear only, so the second one removes the crate.
  EXPECT_FALSE(byList);
}

TEST_F(FlowTest, TheButtonsTalkDeclineAndAccept) {
  WriteSave([](SavedState& save) { save.beatIntro = false; });
  EnterTown();
  // Walks up to the first resident and taps through the talk, for at most 30 lines, until the
  // accept button appears.
  const auto hearTheOffer = [&] {
    TheGame().player->MoveTo(NPC::all.First()->Object().position + Vec3(1.5f, 0, 0));
    for (int line = 0; line < 30 && !Button(3).IsRunning(); ++line) {
      pilot->Run(0.7f);
      // Asked again because the accept button may have appeared during the 0.7 seconds just run.
      if (!Button(3).IsRunning()) pilot->Tap(Button(0).Object());
    }
    ASSERT_TRUE(Popup::instance);
  };

  hearTheOffer();
  pilot->Tap(Button(1).Object());
  pilot->Run(1);
  EXPECT_FALSE(Popup::instance || Dialog::instance || TheGame().player->chatting);

  // Declining must leave the offer open, so the same talk can be held again.
  hearTheOffer();
  pilot->Tap(Button(3).Object());
  // A second start right after accepting. The quest found first must still be the current one a
  // second later, not replaced by another.
  TheGame().BeginQuest();
  ASSERT_TRUE(pilot->RunUntil([] { return Quest::instance; }, 3));
  const Ref<Quest> first = Quest::instance;
  pilot->Run(1);
  EXPECT_EQ(Quest::instance, first);
}

TEST_F(FlowTest, GameOverReturnsALivePlayerToTheSavedTown) {
  WriteSave([](SavedState& save) { save.zone = 1; });
  EnterTown();
  StartMission(G::quest2);
  pilot->Run(2);
  // Neither this nor the mission may decide where the player returns; the zone in the save, 1,
  // does.
  TheGame().nextzone = -1;
  G::SafeDestroyObject(Dialog::instance);
  // The options are open when the player dies, and the game-over screen must close them. The tap
  // on pause must not bring them back.
  OpenOptions();
  Set("killPlayer=true");
  pilot->Run(1);
  pilot->Tap(*Controls::instance->pauseButton);
  EXPECT_TRUE(GameOver::instance && TheGame().camTopMost->Enabled() && TheGame().tv_old->Enabled());
  EXPECT_FALSE(Options::instance);

  pilot->Run(0.6f);
  pilot->Tap(kAnywhere);
  pilot->Run(3);
  EXPECT_FALSE(GameOver::instance || Quest::instance || TheGame().camTopMost->Enabled() || TheGame().tv_old->Enabled());
  EXPECT_EQ(TheGame().zone, G::zones[1]);
  // The return must give a living player who can be steered, although the last one was killed.
  EXPECT_TRUE(TheGame().intown && TheGame().player->IsAlive() && TheGame().player->canUseControls);
}

}  // namespace
