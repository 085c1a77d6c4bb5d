// What each projectile flag does.
#include "actors/actors_fixture.h"
#include "actors/proj.h"

namespace {

using enum G::ProjFlags;

// Shots here come from a row built in the test, not from a gun, so a flag's effect isn't mixed
// with any weapon's own settings.
class Projectiles : public ActorsTest {
 protected:
  void SetUp() override { EnterStreet(); }

  // To the right from the player's chest, at 20 units a second, taking 1 life a hit.
  static Ref<Proj> Launch(G::ProjFlags flags, G::ProjType row = {}) {
    // The caller's row is a copy, and its flags, easing and both speeds are overwritten here. Only
    // its other fields, such as maxbounces, come through.
    row.flags = flags;
    row.easing = Easing::Linear;
    row.speed0 = row.speed1 = 20;
    const Vec3 from(kHome + Vec2(0, 1.3f), 0);
    // The path is 10 units long, so at a steady 20 a second a shot covers it in half a second. The
    // Ref that is returned turns false once the shot is gone.
    return &Proj::Create(from, from + Vec3(10, 0, 0), row, std::make_shared<Damage>(Damage{.amount = 1}));
  }

  bool RunUntilDying(const Ref<Proj>& proj) {
    // Stops at the first check that sees die, while the shot can still be read. Callers rely on
    // this to look at exploded or the position afterwards.
    return pilot->RunUntil([&] { return proj->die; }, 5);
  }
};

TEST_F(Projectiles, EndWithTheirPathOrFarFromTheCameraOrNever) {
  const Ref<Proj> plain = Launch(None);
  const Ref<Proj> continuous = Launch(Continuous);
  const Ref<Proj> unbounded = Launch(Continuous | NoBounds);
  // In 0.6 s a shot flies 12 units, which is 2 past the end of its path. The plain one is gone by
  // then and the continuous one flies on.
  pilot->Run(0.6f);
  EXPECT_FALSE(plain);
  EXPECT_NEAR(At(*continuous).x, 12, 0.01f);
  // That makes 2 s in all, or 40 units, far out of view. Only NoBounds lets a shot live there.
  pilot->Run(1.4f);
  EXPECT_FALSE(continuous);
  EXPECT_NEAR(At(*unbounded).x, 40, 0.01f);
}

TEST_F(Projectiles, ASeekerCurvesToAnEnemyOffItsLine) {
  // The dummy stands at 2.8 and the shot flies level at 1.3, so it passes below unless it turns.
  const Enemy& quarry = AddDummy({7, 2.8f});
  Launch(CollidesEnemies);
  pilot->Run(1);
  EXPECT_EQ(Lost(quarry), 0);
  Launch(CollidesEnemies | SeekTarget);
  pilot->Run(1);
  EXPECT_EQ(Lost(quarry), 1);
}

TEST_F(Projectiles, ABouncerRalliesBetweenEnemiesAndEndsOnItsLastHit) {
  const Enemy& right = AddDummy({4, 0});
  const Enemy& left = AddDummy({-4, 0});
  const Ref<Proj> ball =
      Launch(Continuous | CollidesEnemies | BounceQuad | ExplodeOnFinalBounce | DieAfterFinalBounce, {.maxbounces = 1});
  // With maxbounces at 1, the hit on the right is the one bounce allowed and the hit on the left
  // ends the flight.
  ASSERT_TRUE(RunUntilDying(ball));
  EXPECT_TRUE(ball->exploded);
  EXPECT_EQ(Lost(right), 1);
  EXPECT_EQ(Lost(left), 1);
  // It dies about a unit short of the left dummy's own position, where it meets the near side of
  // the body.
  EXPECT_NEAR(At(*ball).x, -3, 0.5f);
}

TEST_F(Projectiles, OtherBouncesLeaveTheLine) {
  AddDummy({4, 0});
  const Ref<Proj> glancing = Launch(Continuous | CollidesEnemies | BounceEllipse, {.maxbounces = 0});
  const Ref<Proj> wild = Launch(CollidesEnemies | BounceRandom);
  // Even with maxbounces at 0 the first hit is counted as a bounce. Nothing in these flags ends
  // the shot on it, so both can still be read.
  ASSERT_TRUE(pilot->RunUntil([&] { return glancing->nbounces == 1 && wild->nbounces == 1; }, 1));
  EXPECT_GT(glancing->dir.y, 0.8f);  // it met the enemy above its feet
  // A random direction can't be foretold, but the length of the new path can: it is 100, where the
  // launch gave 10.
  EXPECT_NEAR(glm::length(wild->diff), 100, 0.01f);
}

TEST_F(Projectiles, AUniqueChainHitsNobodyTwiceAndEndsAfterItsLastJump) {
  const std::array<const Enemy*, 3> crowd{&AddDummy({3, 0}), &AddDummy({9, 0}), &AddDummy({-9, 0})};
  const auto flags = Continuous | CollidesEnemies | OneTarget | ExplodeAfterChain | DieAfterChain;
  // From the first enemy at 3, the one at 9 is 6 away and the one at -9 is 12 away. The single
  // jump goes to the nearer, so the last is spared.
  const Ref<Proj> brief = Launch(flags | ChainsUnique, {.maxchains = 1});
  ASSERT_TRUE(RunUntilDying(brief));
  EXPECT_TRUE(brief->exploded);
  EXPECT_EQ(Lost(*crowd[2]), 0);

  // Its second jump leads back through the first enemy.
  ASSERT_TRUE(RunUntilDying(Launch(flags | ChainsUnique, {.maxchains = 2})));
  // Both shots hit the first two enemies once each, which makes 2. The way from 9 to -9 crosses
  // the first enemy again, and a third hit there would show that the chain isn't unique.
  EXPECT_EQ(Lost(*crowd[0]), 2);
  EXPECT_EQ(Lost(*crowd[1]), 2);
  EXPECT_EQ(Lost(*crowd[2]), 1);
}

TEST_F(Projectiles, AGroundBouncerWithALimitExplodesWhenItIsPassed) {
  // Continuous and NoBounds rule out the other ways to end, so only the bounce limit can stop this
  // ball. No explode flag is set, yet it must explode.
  const Ref<Proj> ball = Launch(Continuous | NoBounds | BounceGround | DieAfterCollide, {.maxbounces = 2});
  ball->addacc = {0, -20};
  ball->groundy = kHome.y;
  ASSERT_TRUE(RunUntilDying(ball));
  // Two bounces are allowed, and the third touch of the ground is counted before it ends the ball.
  EXPECT_EQ(ball->nbounces, 3);
  EXPECT_TRUE(ball->exploded);
}

TEST_F(Projectiles, DrawnInFrontOrTurnedTheWayTheyFly) {
  const Ref<Proj> plain = Launch(None, {.fixedDirAng = 45});
  const Ref<Proj> front = Launch(DepthFront | FacesDir, {.fixedDirAng = 45});
  // Both get the same depth and the same fixed angle, so whatever differs below comes from the
  // flags alone.
  plain->depth = front->depth = -3;
  pilot->Step(3);
  EXPECT_EQ(plain->Object().position.z, -3);
  EXPECT_EQ(front->Object().position.z, G::projDepth);
  EXPECT_NEAR(plain->Object().angle, 0, 0.01f);
  EXPECT_NEAR(front->Object().angle, 45, 0.01f);
}

// Only a ray knows the point at which it met its enemy, and so where the shot's last frame is drawn.
TEST_F(Projectiles, ASlowShotFindsItsHitsByTouchUnlessARayIsForced) {
  const Enemy& dummy = AddDummy({4, 0});
  for (const bool forced : {false, true}) {
    // The one dummy serves both passes and keeps its wounds, so each pass measures from what was
    // lost before it.
    const float before = Lost(dummy);
    const Ref<Proj> shot = Launch(CollidesEnemies | DieAfterCollide | OneTarget | (forced ? ForceRay : None));
    ASSERT_TRUE(RunUntilDying(shot));
    EXPECT_EQ(Lost(dummy), before + 1);
    EXPECT_EQ(shot->lastCollidePos_b, forced);
    pilot->Run(0.6f);  // past the flinch
  }
}

TEST_F(Projectiles, OneThatMeetsThingsOnTheWayDownPassesThemOnTheWayUp) {
  const Enemy& dummy = AddDummy({4, 0});
  // Level, falling and rising in turn. Level flight counts as not falling, so only the second case
  // may hit.
  for (const float fall : {0.0f, 1.0f, -1.0f}) {
    SCOPED_TRACE(fall);
    const float before = Lost(dummy);
    Launch(CollidesEnemies | CollidesDownwards | DieAfterCollide)->addvel = {0, -fall};
    pilot->Run(0.6f);
    EXPECT_EQ(Lost(dummy), before + (fall > 0 ? 1 : 0));

    // Nor does its ground line stop it while it rises.
    const Ref<Proj> landing = Launch(CollidesDownwards | HitsGround | DieAfterCollide);
    landing->addvel = {0, -fall};
    // The line lies half a unit above the shot, which is thus already past it at the first check.
    // Only a falling shot may end on it.
    landing->groundy = At(*landing).y + 0.5f;
    pilot->Step(2);
    // A shot that has ended may be marked or already gone, and the Ref must be tested before die
    // is read.
    EXPECT_EQ(!landing || landing->die, fall > 0);
    pilot->Run(0.6f);
  }
}

TEST_F(Projectiles, AFastShotTakesTheNearestEnemyWhateverTheFrameRate) {
  fps = 10;
  // SetUp has already entered the street at the former rate, so it is entered again now that fps
  // is set.
  EnterStreet();
  // The farther enemy is added first, so a search that took the first in the list would pick the
  // wrong one.
  const Enemy& far = AddDummy({6, 0});
  const Enemy& near = AddDummy({4, 0});
  Arm(G::gun_uzi);
  ThePlayer().Shoot(G::gun_uzi, ThePlayer().MuzzlePos(0), 1);
  pilot->Run(1);
  // One uzi bullet takes 11. It must stop at the nearer enemy, though a frame here lasts a tenth
  // of a second.
  EXPECT_EQ(Lost(near), 11);
  EXPECT_EQ(Lost(far), 0);
}

}  // namespace
