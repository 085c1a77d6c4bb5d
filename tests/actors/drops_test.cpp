// Drops on the ground, and gifts in the air.
#include "actors/actors_fixture.h"
#include "actors/drop_thing.h"
#include "actors/toss_item.h"
#include "engine/render/sprite_renderer.h"

namespace {

using Drops = ActorsTest;

// The player stands at 0 and gets the near coin, while the two at 4.6 to either side are out of
// reach. Going to 2.8 from the rescued one is enough to collect it, which makes two. The coin on
// the left and the debug drop, which lies where the player stood, vanish without adding to the
// purse.
TEST_F(Drops, AreCollectedNearbyAndVanishOtherwise) {
  EnterStreet();
  const auto drop = [](const DropThing::Type& kind, float x) {
    return Ref<DropThing>(&DropThing::Create(kind, {x, kHome.y, 0}, kHome.y));
  };
  const Ref<DropThing> near = drop(DropThing::type_coin, 0);
  const Ref<DropThing> rescued = drop(DropThing::type_coin, 4.6f);
  const Ref<DropThing> left = drop(DropThing::type_coin, -4.6f);
  const Ref<DropThing> test = drop(DropThing::type_debug, 0);
  pilot->Run(0.3f);
  EXPECT_TRUE(near);  // still in the air
  pilot->Run(7.5f);
  EXPECT_EQ(Save().coins, 1);
  // After 7.8 seconds the coin still shows steadily. Its picture must go off for the first time
  // within the next half second.
  EXPECT_FALSE(left->blinking);
  EXPECT_TRUE(pilot->RunUntil([&] { return !left->rend->IsRunning(); }, 0.5f));

  ThePlayer().MoveTo(rescued->Object().position - Vec3(2.8f, 0, 0));
  pilot->Run(1);
  EXPECT_EQ(Save().coins, 2);
  EXPECT_TRUE(left && test);
  pilot->Run(2.1f);
  EXPECT_TRUE(DropThing::all.Empty());
  EXPECT_EQ(Save().coins, 2);
}

TEST_F(Drops, AGiftIsShownAndThenFliesToThePlayer) {
  struct Case {
    const G::GenType* gift;
    const char* picture;
  };
  EnterStreet();
  NPC& giver = AddAlly(G::gun_axe, {3, 0});
  giver.canbattle = false;
  // The axe and the coin show their own pictures, but a hat arrives in a box.
  for (const Case each : {Case{&G::gun_axe, "guns/axe"}, Case{&G::gun_coin, "ui/coin"}, Case{&G::hat_1, "guns/box1"}}) {
    // The counter runs on from gift to gift, so each round compares it with its own start.
    const int before = TossItem::ndestroyed;
    giver.SetTossItemThenToss(each.gift, ThePlayer());
    ASSERT_TRUE(pilot->RunUntil([] { return Count("tossItem") > 0; }, 2));
    EXPECT_EQ(SceneObject::Find("tossItem")->Require<TossItem>().rend->sprite->path, each.picture);
    // The ally was given an axe by AddAlly, and its hands must be empty while the gift is on show.
    EXPECT_FALSE(giver.gunType);
    ASSERT_TRUE(pilot->RunUntil([&] { return TossItem::ndestroyed == before + 1; }, 1));
    EXPECT_TRUE(ThePlayer().IsAnim("spasm"));
  }
}

}  // namespace
