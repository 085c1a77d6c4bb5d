// The heads-up display and the currencies.
#include <map>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "missions/human_hud.h"
#include "missions/human_hud_currency.h"
#include "missions/human_hud_parts.h"
#include "missions/icon_amount.h"
#include "missions/menu_parts.h"
#include "missions/missions_fixture.h"
#include "toolkit/sprite_array.h"

namespace {

// Checks the bullets, charge bar, weapon icon, hearts and currencies of the heads-up display.
// Several tests call DetachedHud first, which starts a town, switches the player off and hands
// over the display, so that the values a test passes in are the last ones given. The tests of
// fading and of the currencies leave the game running and watch how the displays react to a script
// or a town. DisplayAlphas gathers the transparency of both displays in one map, which lets a
// whole state be compared with an earlier one.
class HudTest : public MissionsTest {
 protected:
  // The player would overwrite every value that a test gives.
  HumanHud& DetachedHud() {
    StartIn(kFirstTown);
    ThePlayer().SetEnabled(false);
    // Longer than the tenth of a second between redraws, so the player's last update cannot hold
    // back the first one of a test.
    pilot->Run(0.2f);
    return *HumanHud::instance;
  }
};

TEST_F(HudTest, BulletsAreRedrawnAtMostTenTimesASecondUnlessForced) {
  HumanHud& hud = DetachedHud();
  hud.NumBullets(30, 40);
  pilot->Step();
  hud.NumBullets(29, 40);
  hud.NumBullets(28, 40);
  // Five steps after the first redraw its tenth of a second is not over, so 30 still shows. Four
  // steps later it is, and the latest value, 28, appears without 29 ever being needed.
  pilot->Step(4);
  EXPECT_EQ(hud.bullets->Filled(), 30);
  pilot->Step(4);
  EXPECT_EQ(hud.bullets->Filled(), 28);
  hud.NumBullets(3, 40, /*force=*/true);
  // No step has passed since the call, so a forced update has to draw at once.
  EXPECT_EQ(hud.bullets->Filled(), 3);
}

TEST_F(HudTest, TheChargeBarStandsInForTheBulletsUntilTheirNextUpdate) {
  HumanHud& hud = DetachedHud();
  hud.Charge(1.5f);
  EXPECT_TRUE(hud.humanProgBar->IsRunning());
  // A charge of 1.5 is past full, and the bar must stop at 1.
  EXPECT_EQ(hud.humanProgBar->T(), 1);
  EXPECT_EQ(hud.bullets->Empty(), 0);
  // Even an update with no bullets at all puts the bar away.
  hud.NumBullets(0, 0);
  EXPECT_FALSE(hud.humanProgBar->IsRunning());
}

TEST_F(HudTest, AWeaponsIconIsMadeOnceAndKeepsItsSizeThroughQuickSwaps) {
  HumanHud& hud = DetachedHud();
  hud.SetCurrGenTypeForIcon(&G::gun_uzi);
  pilot->Run(1);
  // Kept as a reference across the swaps, which works because the icon is switched off and on
  // again instead of being made anew.
  const SceneObject& uzi = hud.currgentypeIcon->Object();
  const Vec3 scale = uzi.scale;
  for (const G::GunType* gun : {&G::gun_axe, &G::gun_uzi, &G::gun_axe, &G::gun_uzi}) {
    hud.SetCurrGenTypeForIcon(gun);
    // Three steps cut short whatever growing the icon does. If its size were taken up again from
    // such a moment, the scale at the end would differ from the first.
    pilot->Step(3);
    EXPECT_EQ(uzi.Active(), gun == &G::gun_uzi);
  }
  pilot->Run(1);
  EXPECT_EQ(uzi.scale, scale);
}

// The longest guns have the largest `scaleForButton`, which would carry them over the frame's rim.
TEST_F(HudTest, EveryWeaponsIconSitsInsideItsRoundFrame) {
  HumanHud& hud = DetachedHud();
  const SceneObject& frame = hud.roundIcon->Object();
  const float frameWidth = frame.scale.x * SpanOf(*hud.roundIcon);
  std::map<const G::GunType*, float> spans;
  for (const G::GunType* gun : G::guns) {
    hud.SetCurrGenTypeForIcon(gun);
    pilot->Run(1);
    const SpriteRenderer& icon = *hud.currgentypeIcon;
    // The width on screen is the picture's span times its scale; it is also stored for the
    // comparison after the loop.
    const float span = spans[gun] = icon.Object().scale.x * SpanOf(icon);
    EXPECT_LE(span, frameWidth * 1.001f) << gun->name;
    // A picture's own origin may lie off its middle. The offset is scaled, then turned with the
    // icon: an offset of 1 at scale 0.5 moves the middle by 0.5 in the direction of the icon's
    // angle.
    const Vec2 middle = Vec2(icon.Object().position) +
                        Rotated(icon.sprite->bounds.Center() * icon.Object().scale.x, Radians(icon.Object().angle));
    EXPECT_LT(glm::distance(middle, Vec2(frame.position)), 0.01f) << gun->name;
  }
  // Where the table's sizes fit, they still tell the pictures apart.
  EXPECT_LT(spans[&G::gun_nailgun], spans[&G::gun_pistol]);
}

// The alpha of every picture and word under the displays.
void AddAlphas(const SceneObject& object, std::map<const Component*, float>& alphas) {
  for (const auto& component : object.Components()) {
    if (const auto* picture = dynamic_cast<const SpriteRenderer*>(component.get())) alphas[picture] = picture->color.a;
    if (const auto* image = dynamic_cast<const Image*>(component.get())) alphas[image] = image->color.a;
    if (const auto* text = dynamic_cast<const Text*>(component.get())) alphas[text] = text->color.a;
  }
  for (const SceneObject* child : object.Children()) AddAlphas(*child, alphas);
}

// Keyed by the component's address, so two snapshots match only if the same pieces are still there
// with the same alpha.
std::map<const Component*, float> DisplayAlphas() {
  std::map<const Component*, float> alphas;
  AddAlphas(HumanHud::instance->Object(), alphas);
  AddAlphas(HumanHudCurrency::instance->Object(), alphas);
  return alphas;
}

// A script's first line shows at once, beneath the displays that have only begun to slide away.
TEST_F(HudTest, TheDisplaysFadeBeforeAScriptsFirstLineCanBeHiddenAndComeBackWhole) {
  StartIn(kFirstTown);
  const std::map<const Component*, float> before = DisplayAlphas();
  Dialog::Start({{.mode = DialogMode::Dialog, .L = "Did you hear that?"}});
  pilot->Run(0.25f);
  // The display has moved less than one unit, so it is the fading that must have hidden it, not
  // the sliding.
  EXPECT_LT(HumanHud::instance->Object().position.y, HumanHud::instance->pos0.y + 1) << "still mostly in view";
  for (const auto& [piece, alpha] : DisplayAlphas()) EXPECT_EQ(alpha, 0) << piece->Object().name;

  Press(G::joyType_continue);
  ASSERT_TRUE(pilot->RunUntil([] { return !Dialog::instance; }, 1));
  pilot->Run(1);
  // Exact equality: a piece that was half transparent before the script must return to that value,
  // not to full.
  EXPECT_EQ(DisplayAlphas(), before);
}

TEST_F(HudTest, ASingleHeartShowsOneOfItsTwoPictures) {
  StartIn(kFirstTown);
  HumanHudHeart& heart = SceneObject::Create().Add<HumanHudHeart>();
  heart.Empty();
  // The sprite is checked too, since a running picture without one would show nothing.
  EXPECT_TRUE(heart.empty->sprite && heart.empty->IsRunning() && !heart.full->IsRunning());
  heart.Full();
  EXPECT_TRUE(heart.full->sprite && heart.full->IsRunning() && !heart.empty->IsRunning());
}

TEST_F(HudTest, StarsShowOnlyWhereUpgradesAreUnrestricted) {
  for (const int town : {kFirstTown, kLab}) {
    StartIn(town, [](SaveData& save) { save.coins = 1234; });
    EXPECT_TRUE(Shows("1234"));
    // Coins show in both towns, but the second amount belongs to the laboratory alone.
    EXPECT_EQ(HumanHudCurrency::instance->amount1->IsRunning(), town == kLab);
  }
}

}  // namespace
