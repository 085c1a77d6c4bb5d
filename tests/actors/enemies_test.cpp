// Every enemy against the player, and how enemies take hits and die.
#include <set>

#include "actors/actors_fixture.h"
#include "actors/drop_thing.h"
#include "actors/proj.h"
#include "actors/wall.h"
#include "missions/quest.h"
#include "toolkit/screen_metrics.h"

namespace {

// Checks the walk, first swing and torn parts of each enemy type in the list, and then, in single
// scenes, the shield, the witch's head, flinches, stuns, spawning, drops and the wall. A scene
// begins with EnterStreet or EnterMission and moves on as the pilot runs frames. Hit hands a
// damage record straight to the victim, while Arm and Fire go through the player's weapon. Dummies
// have so much life that Lost can add up several hits, and loops that stay in one scene remove
// their enemies before the next round.
class EveryEnemy : public ActorsTest, public testing::WithParamInterface<const G::CreatureType*> {};

// At a low frame rate a swing is checked well after its moment, and it must still land.
TEST_P(EveryEnemy, WalksUpAndLandsItsFirstSwingAtAnyFrameRate) {
  for (const int rate : {60, 10}) {
    fps = rate;
    EnterStreet();
    for (const Vec2& start :
         {Vec2(4.2f, 0), Vec2(-4.2f, 0), Vec2(4.2f, 1.5f), Vec2(-4.2f, -1.5f), Vec2(0, 2.8f), Vec2(1, -2.4f)}) {
      SCOPED_TRACE(testing::Message() << rate << " frames a second, from " << start.x << ", " << start.y);
      ThePlayer().RefillLife();
      Enemy& enemy = AddEnemy(*GetParam(), start);
      // Holding the swing back to 4 lets the stand be measured at 3.9. The 1.1 seconds after that
      // must hold one swing that costs exactly one heart.
      enemy.nextAttack = Time::Now() + 4;  // by then it has come to a stand
      pilot->Run(3.9f);
      const float lastStride = enemy.speed / static_cast<float>(rate);
      // An enemy halts in the first frame that finds it within 2.5, so it may be up to one stride
      // nearer. At speed 1.5 and 10 frames a second the stride is 0.15, and distances from 2.3 to
      // 2.55 pass.
      EXPECT_NEAR(enemy.Dist2D(ThePlayer()), 2.5f - lastStride / 2, 0.05f + lastStride / 2);
      EXPECT_TRUE(enemy.IsIdleAnim());
      pilot->Run(1.1f);
      EXPECT_EQ(ThePlayer().hearts, ThePlayer().hearts0 - 1);
      G::SafeDestroyObject(enemy);
    }
  }
}

// Kills a fresh dummy for each zone, first with blood and then without. A burst shows as
// projectiles, which must be gone 3.5 seconds later, along with the body's colour and its
// collider.
TEST_P(EveryEnemy, LosesThePartThatWasHitUnlessBloodIsOff) {
  struct Zone {
    float height;
    const char* slot;
    std::string torn;
  };
  const G::CreatureType& type = *GetParam();
  const Zone zones[] = {{0.9f, "head", type.gib_head}, {0.5f, "torso", type.gib_torso}, {0.1f, "leg1", type.gib_leg}};
  EnterStreet();
  for (const bool blood : {true, false}) {
    Save().SetBool(SaveData::EBoolValue::BloodMode, blood);
    for (const Zone& zone : zones) {
      SCOPED_TRACE(zone.slot);
      Enemy& enemy = AddDummy({4, 2}, type);
      pilot->Step();
      const std::string whole(enemy.skelAnim->Piece(zone.slot));
      // Three times its life kills a dummy even when a shield halves the hit.
      Hit(enemy, {.amount = 3 * kDummyLife, .sign = 1, .y = enemy.HeightPosByPerc(zone.height)});
      const bool bursts = blood && !zone.torn.empty();
      EXPECT_EQ(Proj::all.Empty(), !bursts);
      pilot->Run(3.5f);
      // A type without a name for the torn part keeps the piece whole, and the name "none" leaves
      // the slot empty.
      EXPECT_EQ(enemy.skelAnim->Piece(zone.slot), !bursts ? whole : zone.torn == "none" ? "" : zone.torn);
      EXPECT_EQ(enemy.skelAnim->color.a, 0);
      EXPECT_FALSE(enemy.Object().Get<Collider>());
      EXPECT_TRUE(Proj::all.Empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Actors, EveryEnemy,
                         testing::Values(&G::cr_bluefat, &G::cr_dinergirl, &G::cr_granny, &G::cr_mustache,
                                         &G::cr_police, &G::cr_rocker, &G::cr_witch),
                         [](const auto& row) { return row.param->name; });

using Enemies = ActorsTest;

// A bullet of 25 from the front costs 12.5, and the 35 from behind count in full, which makes
// 47.5. The next bullet is still halved, to 60 in total, but breaks the shield, so the last one
// costs 25 and brings the loss to 85.
TEST_F(Enemies, TheShieldHalvesHitsFromTheFrontUntilItBreaks) {
  EnterStreet();
  for (const int side : {1, -1}) {
    // So close that a bullet hits in its first frame.
    Arm(G::gun_pistol, side);
    Enemy& police = AddDummy({2.2f * static_cast<float>(side), 0}, G::cr_police);
    police.hp = police.hp0 = 110;
    Fire();
    pilot->Run(0.4f);
    EXPECT_EQ(Lost(police), 12.5f);
    Hit(police, {.amount = 35, .sign = static_cast<float>(-side)});
    EXPECT_EQ(Lost(police), 47.5f);
    EXPECT_TRUE(police.hasShield);

    Fire();
    pilot->Run(0.4f);
    EXPECT_EQ(police.skelAnim->Piece("police_shield1"), "");
    Fire();
    pilot->Run(0.4f);
    EXPECT_EQ(Lost(police), 85);
    // Lets the dummy react again and puts it twice as far away, so that it has to run and shows
    // how it moves without the shield.
    police.nextReactToTarget = 0;
    police.Object().position.x *= 2;
    EXPECT_TRUE(pilot->RunUntil([&] { return police.IsAnim("runb"); }, 1));
    G::SafeDestroyObject(police);
  }
}

TEST_F(Enemies, TheWitchThrowsHerHeadOnceAndItCanBeStruckDown) {
  // The cast gives the list a single element type, which a bare nullptr among pointers would not.
  for (const G::GunType* defence : {static_cast<const G::GunType*>(nullptr), &G::gun_pistol, &G::gun_dagger}) {
    SCOPED_TRACE(defence ? defence->name : "undefended");
    EnterStreet();
    if (defence) Arm(*defence);
    Enemy& witch = AddEnemy(G::cr_witch, {8, 0});
    ASSERT_TRUE(pilot->RunUntil([] { return !Proj::all.Empty(); }, 5));
    EXPECT_FALSE(witch.hasHead);
    // The stun keeps her from attacking, so that only the flying head can cost a heart.
    witch.Stun(10);
    const Ref<Proj> head = Proj::all.First();
    if (defence) thumbs.Hold(0);
    // The reference turns null once the head is gone, whether it struck the player or was struck
    // down.
    ASSERT_TRUE(pilot->RunUntil([&] { return !head; }, 4));
    EXPECT_EQ(ThePlayer().hearts, ThePlayer().hearts0 - (defence ? 0 : 1));
    EXPECT_EQ(witch.skelAnim->Piece("head"), "");
  }
}

TEST_F(Enemies, AFlinchDropsASecondHitInItsFrameAndCriticalsMultiply) {
  EnterStreet();
  Enemy& dummy = AddDummy({4, 0});
  Damage triple{.amount = 10, .chanceDouble = 1, .chanceTriple = 1};
  // Called directly, since Hit would let a frame pass and the second hit would then count too. The
  // loss is 30 and not 60: one hit is dropped, and a triple replaces the double instead of
  // multiplying it.
  dummy.ApplyDamage(triple, true);
  Hit(dummy, triple);
  EXPECT_EQ(Lost(dummy), 30);
  Hit(dummy, {.amount = 10, .chanceDouble = 1});
  EXPECT_EQ(Lost(dummy), 50);
  EXPECT_GT(dummy.skelAnim->addColor.r, 0.3f);
  pilot->Run(0.3f);
  EXPECT_EQ(dummy.skelAnim->addColor, Color::Clear());
}

// Only a projectile's own push moves what it hits; the weapon's, which its record carries, does not.
TEST_F(Enemies, AWeaponsPushInTheRecordMovesNothing) {
  EnterStreet();
  Enemy& dummy = AddDummy({4, 0});
  const Vec2 before = At(dummy);
  Hit(dummy, {.amount = 1, .pushback = 1000, .sign = 1});
  pilot->Run(0.5f);
  EXPECT_EQ(At(dummy), before);
}

TEST_F(Enemies, ABladeInterruptsASwingAndDeathEndsAStun) {
  EnterStreet();
  // At 2.4 the enemy is already within the 2.5 at which it swings.
  Enemy& enemy = AddEnemy(G::cr_granny, {2.4f, 0});
  ASSERT_TRUE(pilot->RunUntil([&] { return enemy.IsAttackAnim(); }, 3));
  Hit(enemy, {.amount = 1, .ministun = 5});
  // Long enough for the swing that had begun to land, had the hit not broken it off.
  pilot->Run(0.9f);
  EXPECT_EQ(ThePlayer().hearts, ThePlayer().hearts0);

  enemy.Stun(6);
  ASSERT_EQ(Count("StunStars"), 1);
  enemy.Instagib();
  pilot->Step();
  EXPECT_EQ(Count("StunStars"), 0);
}

TEST_F(Enemies, ComeFromTheEmptierSideJustOutOfView) {
  EnterStreet();
  for (const float crowded : {1.0f, -1.0f}) {
    AddDummy({4 * crowded, 0});
    AddDummy({6 * crowded, 0});
    const Enemy& enemy = Game::instance->CreateEnemy(G::cr_rocker);
    // The edge of the view is at half its width from the middle. With a width of 20 that is 10,
    // and the enemy appears at 13 on the side without dummies, facing inwards.
    EXPECT_NEAR(At(enemy).x, -crowded * 0.65f * G::screen_width, 0.1f);
    EXPECT_EQ(enemy.face, crowded);
    for (Enemy& each : Enemy::all) G::SafeDestroyObject(each);
  }
}

TEST_F(Enemies, LeaveCoinsAndBrainsAsTheMissionAllows) {
  EnterMission(G::quest7);
  // Gathers the different numbers of coins that a kill leaves. The 40 kills are there to let each
  // number from 0 to 4 turn up, while every kill leaves one brain.
  std::set<int> purses;
  for (int kills = 1; kills <= 40; ++kills) {
    const int before = DropThing::NumByType(DropThing::type_coin);
    Game::instance->CreateEnemy(G::cr_granny).Die();
    purses.insert(DropThing::NumByType(DropThing::type_coin) - before);
    ASSERT_EQ(DropThing::NumByType(DropThing::type_brain), kills);
  }
  EXPECT_EQ(purses, std::set({0, 1, 2, 3, 4}));
  EXPECT_EQ(Quest::instance->zombiesKilled, 40);

  EnterMission(G::quest4);
  for (int kills = 0; kills < 10; ++kills) Game::instance->CreateEnemy(G::cr_granny).Die();
  EXPECT_TRUE(DropThing::all.Empty());
}

TEST_F(Enemies, AWallStopsThemAtAnyHeightUntilTheyHaveBrokenAPiece) {
  for (const float y : {-4.44f, -3.4f, -1.75f, -0.1f, 0.9f}) {
    SCOPED_TRACE(y);
    EnterMission(G::quest9);
    // Allies would kill the enemy before it got through the wall.
    for (NPC& ally : NPC::all) G::SafeDestroyObject(ally);
    float wallX = 0;  // at this height: the wall runs on a slant
    for (const WallPiece& piece : WallPiece::all) {
      // Takes the x of a piece within 0.55 of this height, as one x for the whole wall would be
      // wrong on a slant.
      if (std::abs(At(piece).y - y) < 0.55f) wallX = At(piece).x;
    }
    const int pieces = WallPiece::all.Count();
    ThePlayer().MoveTo({wallX - 1.5f, y, 0});  // within the reach of a swing
    Enemy& enemy = Game::instance->CreateEnemy(G::cr_mustache);
    enemy.MoveTo({wallX + 3, y, 0});

    // The enemy has to break a piece from its own side, without a swing reaching the player behind
    // the wall.
    ASSERT_TRUE(pilot->RunUntil([&] { return WallPiece::all.Count() < pieces; }, 40));
    EXPECT_GT(At(enemy).x, wallX);
    EXPECT_EQ(ThePlayer().hearts, ThePlayer().hearts0);
    ThePlayer().MoveTo({wallX - 5, y, 0});
    // The player had full hearts until now, so being able to heal shows that the enemy came
    // through the gap and struck.
    EXPECT_TRUE(pilot->RunUntil([] { return ThePlayer().CanHeal(); }, 35));
  }
}

}  // namespace
