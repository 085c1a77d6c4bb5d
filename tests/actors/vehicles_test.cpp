// Rides on the truck and the scooter, in their own missions.
#include "actors/actors_fixture.h"
#include "actors/proj.h"
#include "actors/scooter.h"
#include "actors/truck.h"
#include "missions/quest.h"
#include "shell/game_over.h"
#include "toolkit/screen_metrics.h"

namespace {

using Vehicles = ActorsTest;

TEST_F(Vehicles, RidersStayOnTheTrucksBedThroughSteeringAndBreakdowns) {
  for (const int rate : {60, 15}) {
    SCOPED_TRACE(rate);
    fps = rate;
    EnterMission(G::quest5b);
    Quest::instance->nextCheckEnemies = 0;
    ASSERT_EQ(Human::all.Count(), 2);
    // The riders must outlast a minute among zombies, as their seats are checked to the end.
    for (Human& rider : Human::all) rider.immune = true;
    const Truck& truck = *Truck::instance;
    // Starts as a single point and grows with each frame into the box of all the places where the
    // truck has been.
    Rect covered{At(truck), At(truck)};
    // Time is read from the clock and not counted in frames, so both rates ride for the same 60 s.
    for (float start = Time::Now(), elapsed = 0; elapsed < 60; elapsed = Time::Now() - start) {
      // The sine changes sign about every 4.5 s (pi / 0.7), so the truck is steered up and down by
      // turns.
      thumbs.Steer({0, std::sin(elapsed * 0.7f) > 0 ? 1 : -1});
      // With nobody at the wheel it runs on to the kerb.
      ThePlayer().canUseControls = elapsed < 35;
      pilot->Step();
      covered = {glm::min(covered.min, At(truck)), glm::max(covered.max, At(truck))};
      ASSERT_FALSE(NPC::all.First()->running) << elapsed;
      for (const Human& rider : Human::all) {
        // The seat is measured from the truck, so the same box holds wherever the truck is. A
        // rider who slips out of it fails the test at that very frame.
        const Vec2 seat = At(rider) - At(truck);
        ASSERT_TRUE((Rect{{-3.85f, 2.1f}, {-0.7f, 2.6f}}.Contains(seat)))
            << elapsed << ": " << seat.x << ", " << seat.y;
      }
    }
    EXPECT_GT(ThePlayer().Dist2D(*NPC::all.First()), 0.8f);
    // The truck has to pass both edges of the view and reach both ends of its way up and down.
    // Otherwise the seats would have been checked on part of its range only.
    EXPECT_LT(covered.min.x, -G::screen_ex);
    EXPECT_GT(covered.max.x, G::screen_ex);
    EXPECT_NEAR(covered.min.y, -6, 0.2f);
    EXPECT_NEAR(covered.max.y, -0.11f, 0.2f);
    EXPECT_GT(Quest::instance->zombiesKilled, 0);
  }
}

// The player steers the truck up and down the street, while it drifts to the edge of the view at the pace that a
// phone shows, whatever the frame rate, and stands there.
TEST_F(Vehicles, TheTruckDriftsAndSteersAtTheSamePaceAtEveryFrameRate) {
  constexpr float kDriftPace = 125.0f / 60;
  constexpr float kSteeringPace = 2.1f;
  for (const int rate : {24, 30, 60, 144}) {
    SCOPED_TRACE(rate);
    fps = rate;
    EnterMission(G::quest5);
    const Truck& truck = *Truck::instance;
    ASSERT_TRUE(pilot->RunUntil([] { return TheGame().maincam->halfHeight > 7; }, 10));
    thumbs.Steer({0, -1});
    // A moment for the steering to take hold, so that the pace is measured on steady movement.
    pilot->Run(0.2f);
    const Vec2 from = At(truck);
    const float start = Time::Now();
    pilot->Run(1.5f);
    ASSERT_EQ(truck.side, -1);
    // Divided by the time that really passed, since a run need not last exactly the 1.5 s asked
    // for.
    const Vec2 pace = (At(truck) - from) / (Time::Now() - start);
    EXPECT_NEAR(pace.x, -kDriftPace, 0.02f);
    EXPECT_NEAR(pace.y, -kSteeringPace, 0.02f);
    pilot->Run(4);
    // The truck may stop up to one frame's drift from the edge: about 0.087 units at 24 frames a
    // second, 0.014 at 144.
    EXPECT_NEAR(At(truck).x, -G::screen_ex_curr, kDriftPace / static_cast<float>(rate));
  }
}

TEST_F(Vehicles, TheTruckFlattensWhatItMeetsButItsRiderCanBeReachedFromBehind) {
  EnterMission(G::quest5);
  Truck& truck = *Truck::instance;
  pilot->Run(8);
  // AddDummy counts from kHome, so kHome is taken off a place in the world. This one ends up 8
  // units ahead of the truck and half a unit up the street.
  const Enemy& ahead = AddDummy(At(truck) - kHome + Vec2(8, 0.5f));
  ASSERT_TRUE(pilot->RunUntil([&] { return !ahead.IsAlive(); }, 3));
  const float fellAt = At(ahead).x;
  pilot->Run(0.5f);
  // The body is carried 2 units to the left in half a second, which is 4 units a second.
  EXPECT_NEAR(At(ahead).x, fellAt - 2, 0.1f);

  ASSERT_TRUE(pilot->RunUntil([&] { return truck.side > 0; }, 10));
  pilot->Run(2);
  EXPECT_TRUE(truck.smoke);
  // Four units to the player's left, which is behind him now that the truck's side is positive.
  AddEnemy(G::cr_bluefat, At(ThePlayer()) - kHome + Vec2(-4, 0));
  // CanHeal turns true when the player has lost life, which shows that the enemy got to him.
  EXPECT_TRUE(pilot->RunUntil([] { return ThePlayer().CanHeal(); }, 10));

  truck.Die();
  pilot->Run(3);
  EXPECT_TRUE(GameOver::instance);
  EXPECT_FALSE(truck.cruising);
}

// A crush has no height of its own: it takes the head of a zombie far down the street, the legs of one up it, and
// no part of one in between.
TEST_F(Vehicles, TheTrucksCrushBurstsHeadsDownTheStreetAndLegsUpIt) {
  // Where in the street a zombie stands, and the slot that must be torn. An empty name means that
  // none may be.
  struct Crush {
    float y;
    std::string_view burst;
  };
  const Crush crushes[] = {{-3.4f, "head"}, {-2.3f, ""}, {0.2f, "leg1"}};
  const G::CreatureType& type = G::cr_bluefat;
  // Each slot with the piece that it shows once it is torn.
  const std::pair<std::string_view, std::string> torn[] = {
      {"head", type.gib_head}, {"torso", type.gib_torso}, {"leg1", type.gib_leg}};
  EnterMission(G::quest5);
  const Truck& truck = *Truck::instance;
  pilot->Run(8);
  std::vector<Ref<Enemy>> zombies;
  for (const Crush& crush : crushes) {
    // The y values are places in the world, so kHome.y is taken off. The zombies keep the order of
    // the crushes, which the check below relies on to pair them by index.
    zombies.emplace_back(&AddDummy({At(truck).x - kHome.x + 8, crush.y - kHome.y}, type));
  }
  ASSERT_TRUE(pilot->RunUntil([&] { return std::ranges::none_of(zombies, [](auto& z) { return z->IsAlive(); }); }, 4));
  for (std::size_t i = 0; i < zombies.size(); ++i) {
    SCOPED_TRACE(crushes[i].y);
    for (const auto& [slot, piece] : torn) {
      // Two truths are compared: a slot shows its torn piece exactly when it is the one expected.
      // At -3.4 the head must be torn and the torso and leg whole; at -2.3 no slot matches, so all
      // three must be whole.
      EXPECT_EQ(zombies[i]->skelAnim->Piece(slot) == piece, slot == crushes[i].burst) << slot;
    }
  }
}

TEST_F(Vehicles, TheScooterCarriesItsRidersAnywhereInViewAndLetsThemOff) {
  EnterMission(G::quest8);
  const Ref<Scooter> scooter = Scooter::instance;
  const NPC& passenger = *NPC::all.First();
  // To the upper right corner and then the lower left. 11 s are enough to cross the whole view.
  for (const Vec2& way : {Vec2(1, 1), Vec2(-1, -1)}) {
    thumbs.Steer(way);
    pilot->Run(11);
    EXPECT_NEAR(At(*scooter).x, way.x * G::screen_ex, 0.1f);
    EXPECT_NEAR(At(*scooter).y, way.y > 0 ? scooter->y1 : scooter->y0, 0.1f);
    EXPECT_LT(glm::distance(At(ThePlayer()) - At(*scooter), Vec2(Scooter::driverPos)), 0.01f);
    EXPECT_LT(glm::distance(At(passenger) - At(*scooter), Vec2(Scooter::passengerPos)), 0.01f);
    EXPECT_TRUE(ThePlayer().IsIdleAnim() && passenger.IsAnim("idlesit"));
    // The riders face right on the way to the left as well.
    EXPECT_TRUE(ThePlayer().face == 1 && passenger.face == 1);
  }

  thumbs.LetGo();
  Quest::instance->Surrender();
  pilot->Run(4);
  EXPECT_FALSE(scooter);
  const Vec2 landed = At(ThePlayer());
  thumbs.Steer({1, 0});
  pilot->Run(1);
  // Steering moves the player on foot again, so he has been given back his controls.
  EXPECT_GT(At(ThePlayer()).x, landed.x + 2);
}

TEST_F(Vehicles, OnTheScooterThePlayerIsWhereTheScooterIs) {
  EnterMission(G::quest8);
  // The passenger must not fire, as the test takes the first projectile for the player's mine.
  NPC::all.First()->canbattle = false;
  Scooter::instance->MoveTo({-6, -3, 0});
  Arm(G::gun_landmine);
  Fire();
  ASSERT_TRUE(pilot->RunUntil([] { return !Proj::all.Empty() && Proj::all.First()->hitground; }, 2));
  EXPECT_NEAR(At(*Proj::all.First()).y, At(ThePlayer()).y, 0.2f);
  // The mine is removed so that it can't kill the enemy that comes next.
  G::SafeDestroyObject(Proj::all.First());

  Scooter::instance->cruise1 = Scooter::instance->cruise = 0;
  // The enemy starts 3.5 units to the right with its back to the scooter, so it has to find the
  // player by where the scooter is.
  AddEnemy(G::cr_rocker, At(*Scooter::instance) - kHome + Vec2(3.5f, 0)).face = 1;
  // With the passenger gone, the player is the only one left to attack.
  G::SafeDestroyObject(NPC::all.First());
  EXPECT_TRUE(pilot->RunUntil([] { return ThePlayer().CanHeal(); }, 6));
}

}  // namespace
