// Every weapon in the player's hand, fired by touch at real enemies.
#include <gmock/gmock.h>

#include <set>

#include "actors/actors_fixture.h"
#include "actors/model_attachment.h"
#include "actors/proj.h"
#include "engine/particles/particle_system.h"
#include "shell/controls.h"

namespace {

// One row for each weapon: where it is held, and what a single use of it does to an enemy at the
// given range.
struct Weapon {
  const G::GunType* gun;
  // The bone that the weapon's trigger must lie on.
  const char* hand;
  float range;       // at which it hits for sure
  float firstWound;  // what its first hit takes
  // Seconds for which the button is held. A tap does for most, while a charged or streaming weapon
  // needs longer to do its first harm.
  float hold = 0.05f;
};

// Those that do no harm have tests of their own below.
const Weapon kWeapons[] = {
    {&G::gun_nailgun, "hand2", 4, 35},
    {&G::gun_axe, "hand3", 2.5f, 60},
    {&G::gun_assaultrifle, "hand1", 5, 9},
    {&G::gun_shotgun, "hand1", 2.5f, 25},
    {&G::gun_uzi, "hand1", 4, 11},
    {&G::gun_raygun, "hand2", 6, 9},
    {&G::gun_rustgun, "hand1", 6, 9},
    {&G::gun_ooze, "hand2", 4, 9, 1.5f},
    {&G::gun_dagger, "hand3", 2.5f, 9},
    {&G::gun_grenade, "hand2", 5, 100},
    {&G::gun_landmine, "hand2", 3, 90},
    {&G::gun_stungrenade, "hand2", 5, 0},
    {&G::gun_medkit, "hand2", 5, 0},
    {&G::gun_pistol, "hand2", 7, 25},
    {&G::gun_snub, "hand2", 7, 55},
    {&G::gun_bubbler, "hand2", 4, 10, 1},
    {&G::gun_waller, "hand2", 4, 0},
    {&G::gun_flintlock, "hand1", 7, 120},
    {&G::gun_sniper, "hand1", 7, 5},
    {&G::gun_bazooka, "hand1", 7, 5},
    {&G::gun_gatling, "hand1", 5, 9},
    {&G::gun_blaster, "hand1", 4, 9},
    {&G::gun_flamethrower, "hand1", 4, 9, 1},
};
// A new gun without a row here stops the build. Only the number is compared, so a gun listed twice
// in place of another would pass.
static_assert(std::size(kWeapons) == G::guns.size());

class EveryWeapon : public ActorsTest, public testing::WithParamInterface<Weapon> {};

TEST_P(EveryWeapon, SitsInItsGripAndHurtsWhatThePlayerFaces) {
  const Weapon& weapon = GetParam();
  for (const int face : {1, -1}) {
    SCOPED_TRACE(face);
    const auto side = static_cast<float>(face);
    EnterStreet();
    Arm(*weapon.gun, face);
    Player& player = ThePlayer();
    // The bone's position is in the figure's own space, and the player's frame takes it into the
    // world, where the marker is measured.
    const Vec2 hand = player.Object().WorldFrame().Point(player.skelAnim->FindBone(weapon.hand)->FigurePosition());
    EXPECT_LT(glm::distance(Vec2(player.marker_trigger->WorldPosition()), hand), 0.25f);
    // The weapon is mirrored when the player faces left. Multiplying by side lets one check serve
    // both ways: a scale of -1 times a side of -1 is positive again.
    EXPECT_GT(player.gunAttach->Object().scale.x * side, 0);
    EXPECT_GT(player.MuzzlePos(0).x * side, 0.3f);

    const Enemy& ahead = AddDummy({weapon.range * side, 0});
    // With no ammunition coming back, the difference at the end is exactly what was spent.
    player.gs->replenishRate = 0;
    const float loaded = player.gs->ammo;
    float firstWound = 0;
    // The button is down for the weapon's hold and up for the rest of the 3 s, which leaves time
    // for thrown things to land and go off.
    for (float held = 0; held < 3; held += Time::kPhysicsStep) {
      thumbs.Hold(held < weapon.hold ? std::optional(0) : std::nullopt);
      pilot->Step();
      // Only the first loss is kept, so later bullets and poison don't add to it. A weapon that
      // does no harm must leave it at 0 for all of the 3 s.
      if (firstWound == 0) firstWound = Lost(ahead);
    }
    EXPECT_NEAR(firstWound, weapon.firstWound, 1);  // a poison starts in the same frame
    // A blade costs nothing, a single shot costs 1, and a stream costs 3 for every second held, so
    // a hold of 1 s costs 3.
    const float cost = weapon.gun->melee ? 0 : weapon.gun->nonstopshooting ? 3 * weapon.hold : 1;
    EXPECT_NEAR(loaded - player.gs->ammo, cost, 0.15f);
  }
}

// Each case is named after its gun's sprite. GoogleTest wants such names unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Actors, EveryWeapon, testing::ValuesIn(kWeapons),
                         [](const auto& row) { return row.param.gun->data->sprite; });

// Each grip shows its own arms, and a change of costume, which brings out every arm, keeps to them.
TEST_F(ActorsTest, AGripShowsItsArmsInEveryCostume) {
  // A null gun stands for bare hands. The digits in arms are those of the arm slots that must be
  // shown.
  struct Grip {
    const G::GunType* gun;
    std::string_view arms;  // those shown
  };
  const Grip grips[] = {
      {nullptr, "3"}, {&G::gun_shotgun, "1"}, {&G::gun_pistol, "23"}, {&G::gun_dagger, "34"}, {&G::gun_grenade, "23"},
  };
  EnterStreet();
  Player& player = ThePlayer();
  for (const Grip& grip : grips) {
    player.BindGun(grip.gun, 0, 1);
    player.SetGun(0);
    for (const G::SkinType* skin : G::skins) {
      // The costume is changed after the weapon is taken, because it is this change that could
      // bring the hidden arms back.
      player.SetSkin(*skin);
      for (const char arm : std::string_view("1234")) {
        const std::string slot = std::string("arm") + arm;
        // A shown arm's slot holds the piece of the same name and a hidden one holds none. For the
        // pistol, arm2 gives "arm2" and arm1 gives an empty name.
        EXPECT_EQ(player.skelAnim->Piece(slot), grip.arms.find(arm) != std::string_view::npos ? slot : "")
            << (grip.gun ? grip.gun->name : "bare hands") << " on " << skin->name;
      }
    }
  }
}

class Weapons : public ActorsTest {
 protected:
  void SetUp() override { EnterStreet(); }

  static void Wear(const G::HatType& hat) {
    Save().Unlock(&hat);
    ThePlayer().GiveHat(&hat);
  }
};

TEST_F(Weapons, AHeldButtonFiresAtTheGunsRateUntilTheMagazineIsEmpty) {
  Arm(G::gun_snub);
  // The magazine must not refill while the shots are counted.
  ThePlayer().gs->replenishRate = 0;
  const Enemy& dummy = AddDummy({5, 0});
  Fire(1.5f);
  EXPECT_EQ(Lost(dummy), 3 * 55);
  // Three shots went in the first 1.5 s. Five more seconds are ample for more than three, but the
  // magazine holds six.
  Fire(5);
  EXPECT_EQ(Lost(dummy), 6 * 55);

  ThePlayer().gs->replenishRate = 1;
  pilot->Run(10);
  // Ammunition comes back only up to the full magazine.
  EXPECT_EQ(ThePlayer().gs->ammo, 6);
}

TEST_F(Weapons, SniperBulletsPierceAndRaysChain) {
  const std::array<const Enemy*, 3> row{&AddDummy({4, 0}), &AddDummy({6.5f, 0}), &AddDummy({9, 0})};
  Arm(G::gun_sniper);
  Fire();
  pilot->Run(2);
  for (const Enemy* enemy : row) EXPECT_EQ(Lost(*enemy), 5);

  Arm(G::gun_raygun);
  Fire();
  pilot->Run(4);
  // Which enemy a jump picks is left open, so only the sum is checked: 15 from the sniper and 36
  // from the ray. Four hits on three enemies mean that the ray comes back to at least one.
  EXPECT_EQ(Lost(*row[0]) + Lost(*row[1]) + Lost(*row[2]), 3 * 5 + 4 * 9);  // the first hit and three jumps
}

TEST_F(Weapons, TheRustGunsShellBurstsBackwardsAndSparesItsVictim) {
  Arm(G::gun_rustgun);
  const Enemy& dummy = AddDummy({6, 0});
  Fire();
  ASSERT_TRUE(pilot->RunUntil([&] { return Lost(dummy) > 0; }, 2));
  pilot->Step(3);
  EXPECT_EQ(Proj::all.Count(), 8);
  // The pieces fly within about 30 degrees of straight back, as the cosine of 30 degrees is 0.87.
  for (const Proj& piece : Proj::all) EXPECT_LT(piece.dir.x, -0.86f);
  pilot->Run(2);
  // The shell's own 9 and nothing more, although eight pieces started out from the victim.
  EXPECT_EQ(Lost(dummy), 9);
}

TEST_F(Weapons, TheOozersBlobGrowsWithItsCharge) {
  // How long the button is held, and how many drops are left when the blob bursts.
  struct Case {
    float hold;
    int drops;
  };
  Arm(G::gun_ooze);
  Fire(0.05f);
  // A mere tap is too short a charge and fires nothing.
  EXPECT_TRUE(Proj::all.Empty());
  for (const Case charge : {Case{0.3f, 0}, Case{0.8f, 1}, Case{1.5f, 2}, Case{3, 3}}) {
    Fire(charge.hold);
    const Ref<Proj> blob = Proj::all.First();
    ASSERT_TRUE(blob);
    // The charge is full after 2.5 s. A hold of 0.8 s gives 0.32, and 3 s is capped at 1.
    EXPECT_NEAR(blob->chargeT, std::min(charge.hold / 2.5f, 1.0f), 0.02f);
    ASSERT_TRUE(pilot->RunUntil([&] { return !blob; }, 3));
    EXPECT_EQ(Proj::all.Count(), charge.drops);
    // The drops must be gone before the next round, which takes the first projectile for its blob.
    pilot->Run(2);
  }
}

// At a low frame rate a strike's blade is checked only at a pose or two, and its sweep between them must still land.
TEST_F(Weapons, TheDaggerChainsThreeStrikesAndStartsOverAfterAPauseAtAnyFrameRate) {
  for (const int rate : {60, 10}) {
    SCOPED_TRACE(rate);
    fps = rate;
    EnterStreet();
    Arm(G::gun_dagger);
    const Enemy& dummy = AddDummy({2.5f, 0});
    std::vector<std::string_view> strikes;
    // Strikes until the list holds count entries in all, not count more, or until 3 s have passed.
    // The condition is also the recorder: it runs at each check and notes a strike when its damage
    // shows.
    const auto strikeUntil = [&](std::size_t count) {
      thumbs.Hold(0);
      // Whatever loss the strikes listed so far don't explain. After five strikes and 45 lost it
      // is 0, and the next strike is noted when the loss passes 45.
      const float before = Lost(dummy) - 9 * static_cast<float>(strikes.size());
      pilot->RunUntil(
          [&] {
            if (Lost(dummy) - before > 9 * static_cast<float>(strikes.size())) {
              // The animation that plays on the attack track when the damage lands tells which
              // strike it was.
              strikes.push_back(ThePlayer().skelAnim->Current(Animation::trackIndex_attack)->animation);
            }
            return strikes.size() == count;
          },
          3);
      thumbs.Hold({});
    };
    strikeUntil(5);
    pilot->Run(1);
    strikeUntil(6);
    // The chain runs 3, 4, 2 and round again. After the fifth strike, melee4, an unbroken chain
    // would go on with melee2, so melee3 at the end shows that the pause started it over.
    EXPECT_THAT(strikes, testing::ElementsAre("melee3", "melee4", "melee2", "melee3", "melee4", "melee3"));
    EXPECT_EQ(Lost(dummy), 6 * 9);
  }
}

// A hit is as high as the point where it met the body, whatever the place in the street where the body stands.
TEST_F(Weapons, AHitHurtsThePartThatItMeetsAnywhereInTheStreet) {
  for (const G::GunType* gun : {&G::gun_pistol, &G::gun_axe, &G::gun_flamethrower, &G::gun_bubbler}) {
    // Gathers the part hit at each of the five places. A set keeps one entry for equal answers, so
    // a size of 1 means that the place made no difference.
    std::set<std::string> zones;
    for (const float y : {-4.3f, -3.0f, -2.0f, -0.5f, 0.8f}) {
      SCOPED_TRACE(testing::Message() << gun->name << " at " << y);
      EnterStreet();
      ThePlayer().MoveTo({kHome.x, y, 0});
      Arm(*gun);
      // The dummy stands level with the player, whose y is a place in the world, while AddDummy
      // counts from kHome.
      Enemy& dummy = AddDummy({2.5f, y - kHome.y});
      thumbs.Hold(0);
      ASSERT_TRUE(pilot->RunUntil([&] { return Lost(dummy) > 0; }, 1));
      // A hit fills the meter of the part that it met, and more than half full counts as hit.
      const auto zone = [](float meter) { return meter > 0.5f; };
      zones.insert(zone(dummy.meter_headshots) ? "head"
                   : zone(dummy.meter_torso)   ? "torso"
                   : zone(dummy.meter_legs)    ? "legs"
                                               : "none");
    }
    EXPECT_EQ(zones.size(), 1) << gun->name;
    EXPECT_FALSE(zones.contains("none")) << gun->name;
  }
}

TEST_F(Weapons, AMineWaitsForAnEnemyAndThenBlowsOnTime) {
  Arm(G::gun_landmine);
  Fire();
  pilot->Run(2);
  // Taken from kHome, so that the enemies can be placed around the mine by AddDummy.
  const Vec2 mine = At(*Proj::all.First()) - kHome;
  Enemy& near = AddDummy(mine + Vec2(1.4f, 0));
  const Enemy& far = AddDummy(mine + Vec2(5.1f, 0));
  pilot->Run(2);
  EXPECT_EQ(Lost(near), 0);

  // This brings the enemy from 1.4 to 1.3 units away and so into the mine's reach.
  near.Object().position.x -= 0.1f;
  pilot->Run(1);
  // Nothing yet after 1 s and the full 90 after 1.4 s, so the fuse is held between those two.
  EXPECT_EQ(Lost(near), 0);
  pilot->Run(0.4f);
  EXPECT_EQ(Lost(near), 90);
  EXPECT_EQ(Lost(far), 0);
}

// Each lands on the line that it falls through, however far it has fallen through it by the frame's end.
TEST_F(Weapons, AMineOrAMedkitLiesOnItsLineAtAnyFrameRate) {
  for (const int rate : {60, 10}) {
    // The second number is the height above the player's feet at which the thing comes to rest.
    for (const auto& [gun, rest] : {std::pair(&G::gun_landmine, 0.0f), std::pair(&G::gun_medkit, 0.65f)}) {
      SCOPED_TRACE(testing::Message() << gun->name << " at " << rate << " frames a second");
      fps = rate;
      EnterStreet();
      Arm(*gun);
      Fire();
      pilot->Run(2);
      const SceneObject* thrown = SceneObject::Find("proj ");  // what a thrown thing is called, also once it has landed
      ASSERT_TRUE(thrown);
      EXPECT_NEAR(thrown->position.y, At(ThePlayer()).y + rest, 0.01f);
    }
  }
}

TEST_F(Weapons, AFlashbangStunsEveryEnemyForSixSeconds) {
  Arm(G::gun_stungrenade);
  const Enemy& enemy = AddEnemy(G::cr_granny, {-8, 0});
  Fire();
  ASSERT_TRUE(pilot->RunUntil([&] { return enemy.stunned; }, 2));
  EXPECT_FALSE(ThePlayer().gunAttach->Object().Active());  // there was only the one
  // The place is noted one step later, so that a last movement in the frame of the stun doesn't
  // count.
  pilot->Step();
  const Vec2 stunnedAt = At(enemy);
  pilot->Run(5.8f);
  // Compared exactly, as a stunned enemy must not move at all.
  EXPECT_EQ(At(enemy), stunnedAt);
  // About 7 s after the stun the enemy is on its way to the player again, to the right.
  pilot->Run(1.2f);
  EXPECT_GT(At(enemy).x, stunnedAt.x + 0.5f);
  EXPECT_EQ(Count("StunStars"), 0);
}

TEST_F(Weapons, AMedkitLiesUntilSomeoneNeedsIt) {
  Arm(G::gun_medkit);
  Fire();
  pilot->Run(2);
  thumbs.Steer({1, 0});
  // He walks on towards the medkit with full hearts, which must not use it up.
  pilot->Run(0.7f);
  thumbs.LetGo();
  pilot->Run(1);
  ThePlayer().hearts -= 2;
  pilot->Run(1);
  // Two hearts lost and one given back leave him one short of full.
  EXPECT_EQ(ThePlayer().hearts, ThePlayer().hearts0 - 1);
}

TEST_F(Weapons, TheVortexDrawsInWhatIsWithinItsReachAndThenEnds) {
  Arm(G::gun_waller);
  const Vec2 rest = Vec2(ThePlayer().MuzzlePos(0)) + Vec2(5, 0);
  // One enemy is 1.3 units from the vortex and the other 1.7, so the edge of its reach is held
  // between the two.
  const Enemy& caught = AddDummy(rest - kHome + Vec2(1.3f, 0));
  const Enemy& clear = AddDummy(rest - kHome + Vec2(0, -1.7f));
  Fire();
  pilot->Run(3);
  EXPECT_LT(glm::distance(At(caught), rest), 0.2f);
  // The sum is written out in the order in which AddDummy got its place. With floats, adding and
  // taking off kHome need not cancel out, and this comparison is exact.
  EXPECT_EQ(At(clear), rest - kHome + Vec2(0, -1.7f) + kHome);
  EXPECT_EQ(Count("ChargePurple"), 1);
  // The effect still shows after 3 s and must be gone after 6.2 s.
  pilot->Run(3.2f);
  EXPECT_EQ(Count("ChargePurple"), 0);
}

TEST_F(Weapons, BubblesPoisonAnEnemyOnceAndThePoisonKills) {
  Arm(G::gun_bubbler);
  Enemy& dummy = AddDummy({4, 0});
  Fire(2);
  EXPECT_LE(dummy.poisons.size(), 4);  // those inside it at the first check
  // Little enough life is left for the poison to finish the enemy within the second, with no more
  // shots fired.
  dummy.hp = 30;
  pilot->Run(1);
  EXPECT_FALSE(dummy.IsAlive());
}

TEST_F(Weapons, AStreamEndsWithItsWeaponItsAmmunitionOrItsOwner) {
  // The ways to cut a stream off, in this order: another weapon, no ammunition, no control, death.
  // A failure prints the index.
  const std::function<void(Player&)> interruptions[] = {
      [](Player& player) { player.BindGun(&G::gun_pistol, 0, 1), player.SetGun(0); },
      [](Player& player) { player.gs->ammo = player.gs->replenishRate = 0; },
      [](Player& player) { player.canUseControls = false; },
      [](Player& player) { player.Die(); },
  };
  for (const G::GunType* gun : {&G::gun_flamethrower, &G::gun_bubbler}) {
    for (const auto& interrupt : interruptions) {
      EnterStreet();
      Arm(*gun);
      thumbs.Hold(0);
      pilot->Run(1);
      // Only the weapon in use has its effect, so the one that is set is taken. The Ref stays
      // usable for the check below even if the effect is destroyed.
      const Ref<ParticleSystem> stream =
          ThePlayer().peffFlamethrower ? ThePlayer().peffFlamethrower : ThePlayer().peffBubblerRight;
      ASSERT_FALSE(stream->Particles().empty());
      interrupt(ThePlayer());
      pilot->Run(2);
      EXPECT_TRUE(!stream || stream->Particles().empty()) << gun->name << ' ' << &interrupt - interruptions;
    }
  }
}

TEST_F(Weapons, AnotherButtonSwapsAndCallsOffAThrow) {
  ThePlayer().BindGun(&G::gun_shotgun, 1, 1);
  Arm(G::gun_grenade);
  Fire();
  // The other button is tapped before the grenade has left the hand.
  pilot->Tap(Controls::instance->joyButtons[1]->Object());
  pilot->Run(0.5f);
  EXPECT_EQ(ThePlayer().gunType, &G::gun_shotgun);
  EXPECT_TRUE(Proj::all.Empty());
  // The throw that was called off must not have cost a grenade, nor the swap a shell.
  for (const Human::GunStatus& slot : ThePlayer().gunStatuses) EXPECT_EQ(slot.ammo, slot.maxammo);
}

TEST_F(Weapons, ASlotTakesTheSavedLevelAsFarAsThePerksAllow) {
  G::gun_pistol.SetLevel(7);
  // The saved level is 7, but with this perk at rank 2 the slot gets only 5.
  Save().SavedPerk(&G::perk_gunsmith)->lvl = 2;
  Save().SavedPerk(&G::perk_ammo)->lvl = G::perk_ammo.maxrank;
  // The slots are bound anew, so that they take up the levels just saved.
  ThePlayer().RebindGuns();
  EXPECT_EQ(ThePlayer().gs->lvl, 5);
  // The ammunition perk adds to what the pistol holds at level 5.
  EXPECT_GT(ThePlayer().gs->maxammo, G::gun_pistol.CalcAmmo(5));
  EXPECT_EQ(AddAlly(G::gun_pistol, {}).gs->maxammo, 25);
}

TEST_F(Weapons, HatsAddToTheWeaponsThatTheyAreFor) {
  Wear(G::hat_8);
  Arm(G::gun_grenade);
  EXPECT_FLOAT_EQ(ThePlayer().GunDamage().amount, 100 * (1 + G::hat_8.Lambda()));
  // The hat for grenades must leave the pistol's damage as it was.
  Arm(G::gun_pistol);
  EXPECT_EQ(ThePlayer().GunDamage().amount, 25);

  Wear(G::hat_2);
  Arm(G::gun_shotgun);
  Fire();
  EXPECT_EQ(Proj::all.Count(), 6);
  // The hat narrows the spread of 45 by its share: a Lambda of 0.2 would leave 36.
  EXPECT_FLOAT_EQ(Proj::all.First()->type.dirAngMod, 45 * (1 - G::hat_2.Lambda()));

  Wear(G::hat_7);
  // The shotgun is still in hand here, and this hat gives it no coins.
  EXPECT_EQ(ThePlayer().GunDamage().chanceDropCoin, 0);
  Arm(G::gun_dagger);
  AddDummy({2.5f, 0});
  thumbs.Hold(0);
  // A coin drops by chance, so the button is held for up to a minute until one does.
  EXPECT_TRUE(pilot->RunUntil([] { return Save().coins > 0; }, 60));
}

}  // namespace
