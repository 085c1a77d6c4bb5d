// The player's life and walk, the characters in town, and the allies in a fight.
#include "actors/actors_fixture.h"
#include "actors/model_attachment.h"
#include "engine/render/sprite_renderer.h"
#include "missions/dialog.h"
#include "missions/inventory.h"
#include "shell/dev/jx_debug.h"
#include "shell/game_over.h"
#include "toolkit/multi_line_text.h"

namespace {

using Humans = ActorsTest;

// The second hit comes 1 second after the first and is ignored, and the third, at about 1.6,
// counts. Its size plays no part: a record of 500 and an empty one cost one heart each.
TEST_F(Humans, AHitCostsOneHeartAndNoMoreForAWhile) {
  EnterStreet();
  Player& player = ThePlayer();
  const int full = player.hearts0;
  Hit(player, {.amount = 500});
  pilot->Run(1);
  Hit(player, {.amount = 500});
  EXPECT_EQ(player.hearts, full - 1);
  pilot->Run(0.6f);
  Hit(player, {});
  EXPECT_EQ(player.hearts, full - 2);

  for (bool* spared : {&player.immune, &JxDebug::instance->godmode}) {
    // Outlasts the protection that the last hit gave, so that only the flag can spare the player.
    pilot->Run(2);
    *spared = true;
    Hit(player, {.amount = 500});
    *spared = false;
    EXPECT_EQ(player.hearts, full - 2);
  }
}

// The shade is noted first, because death fades the shadow to nothing and the revival has to bring
// it back. With one heart left, a single hit is enough.
TEST_F(Humans, ARevivedPlayerLooksAsBefore) {
  EnterNewTown();
  Player& player = ThePlayer();
  const Color shade = player.shadow->color;
  player.hearts = 1;
  Hit(player, {});
  pilot->Run(2);
  ASSERT_TRUE(GameOver::instance);
  EXPECT_EQ(player.shadow->color.a, 0);

  Game::instance->GoBackToTown(-1);
  ASSERT_TRUE(pilot->RunUntil([&] { return player.IsAlive(); }, 3));
  pilot->Step(2);
  EXPECT_NE(player.skelAnim->Piece("face"), "face_dead");
  pilot->Run(2);
  EXPECT_EQ(player.shadow->color, shade);
  EXPECT_NEAR(At(*player.shadow).x, At(player).x, 0.01f);
}

// The stick stays where it was pushed until the next call, so the velocity is read in mid-walk.
// The long walks up and down give the player time to reach the edges of the band.
TEST_F(Humans, TheStickWalksThePlayerWithinTheBand) {
  EnterStreet();
  const auto walk = [&](Vec2 push, float seconds) {
    thumbs.Steer(push);
    pilot->Run(seconds);
    return ThePlayer().rigid->velocity;
  };
  EXPECT_NEAR(walk({-1, 0}, 0.2f).x, -3, 0.05f);
  EXPECT_EQ(ThePlayer().face, -1);
  EXPECT_TRUE(ThePlayer().IsRunAnim());
  // A push of 0.2 gives half the full speed of 3, not a fifth of it.
  EXPECT_NEAR(walk({0.2f, 0}, 0.2f).x, 1.5f, 0.05f);
  walk({0, 1}, 3);
  EXPECT_NEAR(At(ThePlayer()).y, Human::boundy1, 0.05f);
  walk({0, -1}, 4);
  EXPECT_NEAR(At(ThePlayer()).y, -4.55f, 0.1f);
}

// Checks two runs at each rate. The first has a goal within reach and may end up to 1.2 from it,
// which leaves room for the long strides of a low rate. The second must end although its goal
// cannot be reached.
TEST_F(Humans, ARunArrivesAtAnyFrameRateOrGivesUp) {
  for (const int rate : {60, 30, 10, Pilot::kUneven}) {
    SCOPED_TRACE(rate);
    fps = rate;
    EnterNewTown();
    const auto stopped = [] { return !ThePlayer().runningToDest; };
    const Vec2 goal = At(ThePlayer()) + Vec2(9, -2);
    ThePlayer().RunTo(goal);
    ASSERT_TRUE(pilot->RunUntil(stopped, 4));
    EXPECT_LT(glm::distance(At(ThePlayer()), goal), 1.2f);

    // The goal lies 2 beyond the limit that holds the player back. The run has to stop by itself,
    // close to that limit.
    ThePlayer().RunTo({Game::instance->camRestrict_x1 + 2, 0});
    ASSERT_TRUE(pilot->RunUntil(stopped, 5));
    EXPECT_GT(At(ThePlayer()).x, Game::instance->camRestrict_x1 - 0.6f);
  }
}

TEST_F(Humans, TalkingToLewisFromHisRightLeavesThePlayerInControl) {
  EnterNewTown();
  const Human& lewis = *Human::FindByName("Lewis");
  // From the right of Lewis, the place to talk from lies close to the limit, as the assertion on
  // runDest makes sure. Without it the test could pass without trying the hard case.
  ThePlayer().MoveTo(lewis.Object().position + Vec3(0.5f, 0, 0));
  pilot->Run(0.3f);
  ASSERT_EQ(ThePlayer().currNPC, &lewis);
  ThePlayer().TalkToNPC();
  ASSERT_GT(ThePlayer().runDest.x, Game::instance->camRestrict_x1 - 0.55f);
  pilot->Run(2);
  ThePlayer().StopTalkingToNPC();
  thumbs.Steer({-1, 0});
  pilot->Run(2);
  // Getting this far to the left shows that the stick has the player again and that no run pulls
  // him back.
  EXPECT_LT(At(ThePlayer()).x, At(lewis).x - 2.6f);
  EXPECT_NE(ThePlayer().currNPC, &lewis);
}

// Gives each character a history of won quests and looks at what a chat then offers. In a chain
// each win opens the next quest, and the last stays on offer: with quest4, quest4b and quest4c
// won, Lewis offers quest4c again.
TEST_F(Humans, CharactersOfferWhatTheProgressCallsFor) {
  struct Case {
    const G::NPCType* who;
    std::vector<const G::QuestType*> wins;
    const G::QuestType* offer;  // null for a chat
  };
  // Five entries stand for five wins of the same quest.
  const std::vector<const G::QuestType*> bruceFreed(5, &G::quest6);
  const Case cases[] = {
      {&G::npc_malah, {}, &G::quest2},
      {&G::npc_malah, {&G::quest2}, nullptr},
      {&G::npc_zoe, {}, &G::quest1},
      {&G::npc_zoe, {&G::quest1}, nullptr},
      {&G::npc_survivor, {}, &G::quest3a},
      {&G::npc_survivor, {&G::quest3a}, &G::quest3},
      {&G::npc_survivor, {&G::quest3a, &G::quest3}, &G::quest3b},
      {&G::npc_survivor, {&G::quest3a, &G::quest3, &G::quest3b, &G::quest3c}, &G::quest3c},
      {&G::npc_lewis, {}, &G::quest4},
      {&G::npc_lewis, {&G::quest4}, &G::quest4b},
      {&G::npc_lewis, {&G::quest4, &G::quest4b, &G::quest4c}, &G::quest4c},
      {&G::npc_trucker, {}, &G::quest5},
      {&G::npc_trucker2, {&G::quest6}, nullptr},
      {&G::npc_trucker2, bruceFreed, &G::quest5b},
      {&G::npc_bruce, {&G::quest6}, &G::quest6},
      {&G::npc_bruce, bruceFreed, nullptr},
      {&G::npc_anya, {}, nullptr},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.who->name << " after " << each.wins.size());
    // A new game for each case, so that no wins carry over.
    EnterStreet();
    for (const G::QuestType* won : each.wins) {
      // Raises both tallies, the quest's wins and the missions of the character who gives it. An
      // entry that is repeated counts each time.
      ++Save().GetQuest(won)->won;
      ++Save().SavedNPC(won->creator)->missions;
    }
    Game::instance->CreateNPC(*each.who).Chat();
    EXPECT_TRUE(Dialog::instance);
    EXPECT_EQ(Game::instance->currQuestType, each.offer);
  }
}

// The ally, the dummy and the truck stand lower than the player and so in front of him. A tap on
// his centre must still reach him and open the inventory.
TEST_F(Humans, NothingThatStandsInFrontTakesTheTapOnThePlayer) {
  EnterStreet();
  AddAlly(G::gun_axe, {0, -0.5f}).canbattle = false;
  AddDummy({0.3f, -1});
  Instantiate("prefabs/truck").position = {kHome + Vec2(3, -1.5f), 0};
  pilot->Run(0.2f);
  pilot->Tap(Game::instance->maincam->WorldToScreen(Vec2(ThePlayer().Center())));
  EXPECT_TRUE(Inventory::instance);
}

// The first hat adds hearts and the second adds speed. Changing from one to the other must take
// the hearts away again, and taking the hat off must end the boost.
TEST_F(Humans, AHatStaysOnTheHeadAndTakesItsBonusWithIt) {
  EnterStreet();
  Player& player = ThePlayer();
  const int bare = player.hearts0;
  EXPECT_EQ(bare, Game::instance->zone->life0 + G::perk_life.CalcIota());
  Save().Unlock(&G::hat_12);
  Save().Unlock(&G::hat_4);
  player.GiveHat(&G::hat_12);
  EXPECT_GT(player.hearts, bare);
  player.GiveHat(&G::hat_4);
  EXPECT_EQ(player.hearts, bare);
  thumbs.Steer({-1, 0});
  pilot->Run(1);
  // With a Lambda of 0.1, the speed to the left would be 3.3 instead of 3.
  EXPECT_NEAR(player.rigid->velocity.x, -3 * (1 + G::hat_4.Lambda()), 0.05f);
  EXPECT_LT(glm::distance(At(*player.hatAttach), Vec2(player.Top())), 0.8f);
  // The player faces left, and the hat is mirrored with him.
  EXPECT_LT(player.hatAttach->Object().scale.x, 0);

  player.GiveHat(nullptr);
  // Gives the hat's object a frame to go before the count.
  pilot->Step();
  EXPECT_EQ(player.runSpeedBoost, 0);
  EXPECT_EQ(Count("hatattach"), 0);
}

TEST_F(Humans, AlliesKillEnemiesWithEachWeaponThatScriptsGiveThem) {
  for (const G::GunType* gun :
       {&G::gun_axe, &G::gun_uzi, &G::gun_shotgun, &G::gun_nailgun, &G::gun_snub, &G::gun_landmine}) {
    EnterStreet();
    // Neither can be hurt, so the fight ends only when both enemies are dead or the 90 seconds are
    // over.
    AddAlly(*gun, {-1, 1}).immune = ThePlayer().immune = true;
    AddEnemy(G::cr_rocker, {8, -1});
    AddEnemy(G::cr_granny, {-8, 2});
    EXPECT_TRUE(pilot->RunUntil([] { return Enemy::NumAlive() == 0; }, 90)) << gun->name;
  }
}

// The player is at 0. An ally 8.5 away stays where it is, and one at 9.5 sets out to join him.
TEST_F(Humans, AnAllyCatchesUpAndOneThatFleesIsGoneForGood) {
  EnterStreet();
  NPC& ally = AddAlly(G::gun_uzi, {-8.5f, 0});
  pilot->Run(2);
  EXPECT_EQ(At(ally).x, -8.5f);
  ally.Object().position.x = -9.5f;
  EXPECT_TRUE(pilot->RunUntil([&] { return At(ally).x > -2; }, 4));

  ally.FleeIfHit();
  Hit(ally, {});
  pilot->Run(6);
  // An ally that flees runs on well past the distance from which it would otherwise come back.
  EXPECT_LT(At(ally).x, -20);
}

// Scripts still ask for it, but only a flight that the code asks for is taken.
TEST_F(Humans, ACharacterCalledSkittishStandsItsGroundWhenHit) {
  EnterStreet();
  NPC& ally = AddAlly(G::gun_axe, {-1, 0});
  ally.canbattle = false;
  ally.CallAfter("RunAwayWhenHit");
  pilot->Step();
  // Makes sure that the call by name has arrived. Otherwise the ally would stand still for the
  // wrong reason.
  ASSERT_TRUE(ally.runAwayWhenHit);
  Hit(ally, {});
  pilot->Run(2);
  EXPECT_FALSE(ally.fleeing);
  EXPECT_LT(glm::distance(At(ally), kHome + Vec2(-1, 0)), 0.5f);
}

// Looks at three moments that could bring the stars up: the start, the highlight, and the making
// of new stars.
TEST_F(Humans, TheStarsOverACharacterStayHidden) {
  EnterNewTown();
  NPC& lewis = *NPC::all.First();
  const auto hidden = [&] { return !lewis.starsObj->Active() && !lewis.missionsText->Object().Active(); };
  EXPECT_TRUE(hidden());
  lewis.Highlight(true);
  EXPECT_TRUE(hidden());
  lewis.RecreateStars();
  EXPECT_TRUE(hidden());
}

// Each lap puts the ally 12 to the left, so that it has to catch up. After 0.1 seconds it has
// chosen where to run, which must not lie above the band, and the 2 seconds let it get there
// before the next lap.
TEST_F(Humans, AnAllyThatCatchesUpStaysOnTheGround) {
  EnterStreet();
  NPC& ally = AddAlly(G::gun_uzi, {});
  for (int lap = 0; lap < 30; ++lap) {
    ally.Object().position.x = -12;
    pilot->Run(0.1f);
    ASSERT_LE(ally.runDest.y, Human::boundy1);
    pilot->Run(2);
  }
}

// The ally gets a weapon, a hat and a call of NoAmmo first, so that whatever these add to the
// scene has to go with it. The last steps give the removal time to finish.
TEST_F(Humans, ACharacterLeavesNothingBehind) {
  EnterStreet();
  const int before = Count("");
  NPC& ally = AddAlly(G::gun_shotgun, {2, 0});
  ally.GiveHat(&G::hat_1);
  ally.NoAmmo();
  pilot->Step();
  G::SafeDestroyObject(ally);
  pilot->Step(3);
  EXPECT_EQ(Count(""), before);
}

}  // namespace
