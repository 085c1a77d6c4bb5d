// How touches reach components, and what the stick and the buttons make of them.
#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "missions/inventory.h"
#include "shell/shell_fixture.h"
#include "toolkit/layers.h"

namespace {

using TouchTest = ShellTest;

// Writes down what it is told: T for a tap, t for a touch and - for the end of one.
struct Probe : Comp {
  // The probe gets a trigger collider so that touches can find it, and its layer decides which
  // camera's touches reach it. The scene owns the object, so the reference is good only while that
  // scene lasts.
  static Probe& At(Vec2 position, int layer = G::layer_noeffects) {
    SceneObject& object = SceneObject::Create();
    object.position = {position.x, position.y, -200};
    object.layer = layer;
    object.Add<BoxCollider>().trigger = true;
    return object.Add<Probe>();
  }

  void OnTap(Touch) override { heard += 'T'; }
  // This comes once for every frame of a touch, the frame of the tap included, so a tap held for
  // two frames is heard as "Ttt".
  void OnTouch(Touch) override { heard += 't'; }
  void OnNoLongerTouching() override { heard += '-'; }
  Vec2 Pixel() const { return Pilot::PixelOf(Object()); }

  std::string heard;
};

// Both fingers land in the same frame, but only the first one taps. They then end in different
// ways: finger 0 slides away while still down, and finger 1 lifts. Either way the end must be told
// once, however many frames follow.
TEST_F(TouchTest, OnlyTheFirstOfTwoNewFingersTaps) {
  EnterTown();
  const Probe& slidOff = Probe::At({-2, 3});
  const Probe& lifted = Probe::At({2, 3});
  Input::FingerDown(0, slidOff.Pixel());
  Input::FingerDown(1, lifted.Pixel());
  pilot->Step(2);
  Input::FingerMove(0, {0, 0});
  Input::FingerUp(1);
  pilot->Step(3);
  EXPECT_EQ(slidOff.heard, "Ttt-");
  EXPECT_EQ(lifted.heard, "tt-");
}

TEST_F(TouchTest, ATapGoesThroughThreeCamerasUnlessItIsFiltered) {
  EnterTown();
  // The two world probes stand at the main camera's x and the interface ones at 0, so one tap at
  // one pixel lies over all four.
  const float cameraX = TheGame().maincam->Object().position.x;
  const Probe& world = Probe::At({cameraX, 3}, G::layer_default);
  const Probe& label = Probe::At({cameraX, 3}, G::layer_noeffectsworld);
  const Probe& menu = Probe::At({0, 3});
  const Probe& topmost = Probe::At({0, 3}, G::layer_topmost);
  pilot->Tap(menu.Pixel());
  for (const Probe* probe : {&world, &label, &menu}) EXPECT_EQ(probe->heard, "Tttt-");
  EXPECT_EQ(topmost.heard, "");

  // With the filter on, only listed objects hear touches. The label's record doubles, while the
  // menu's stays as it was although the tap is aimed at it.
  TheGame().filteredTouches = true;
  TheGame().allowedTouches = {&label.Object()};
  pilot->Tap(menu.Pixel());
  EXPECT_EQ(label.heard, "Tttt-Tttt-");
  EXPECT_EQ(menu.heard, "Tttt-");
}

TEST_F(TouchTest, TheDeveloperMouseCountsOnce) {
  EnterTown({"mouseInput=true"});
  const Probe& probe = Probe::At({0, 3});
  Input::FingerDown(Input::kMouseFinger, probe.Pixel());
  pilot->Step(2);
  Input::FingerUp(Input::kMouseFinger);
  pilot->Step(3);
  // A single T shows that the mouse was not taken for two touches. Its touch is heard for three
  // frames, one more than a lifted finger gets after the same two steps.
  EXPECT_EQ(probe.heard, "Tttt-");
}

// Each drag starts at the stick's centre. The push grows with distance, 0.47 units giving one
// half, and its length stops at 1, so {3, 3} becomes 0.707 each way. In vertical mode the sideways
// part counts a tenth: {2, 2} becomes {0.2, 2}, which at length 1 is about {0.0995, 0.995}. A
// touch that does not move must give zero.
TEST_F(TouchTest, TheStickFollowsAThumbFarBeyondItsRing) {
  EnterTown();
  const struct {
    bool vertical;
    Vec2 drag;
    Vec2 push;
  } cases[] = {
      {false, {0, 0}, {0, 0}},           {false, {0.47f, 0}, {0.5f, 0}},    {false, {-1.4f, 0}, {-1, 0}},
      {false, {3, 3}, {0.707f, 0.707f}}, {true, {2, 2}, {0.0995f, 0.995f}},
  };
  for (const auto& [vertical, drag, push] : cases) {
    Controls::instance->SetVertical(vertical);
    EXPECT_EQ(Stick().track->Active(), vertical);
    EXPECT_EQ(Stick().baseSprite->Active(), !vertical);
    Drag(Beside(Stick().Object(), {}), Beside(Stick().Object(), drag));
    EXPECT_LT(glm::distance(Vec2(Stick().scaled2d), push), 0.01f) << drag.x << ", " << drag.y;
    // Once lifted, the stick must return to exactly zero, or the player would drift on.
    Lift();
    EXPECT_EQ(Stick().scaled2d, Vec3());
  }
}

// `tapped` is true for only one of the fifteen frames, while `pressed` holds for them all. Finger
// 0 keeps the stick throughout, so the player must have walked right as well.
TEST_F(TouchTest, TheStickAndAButtonWorkAtOnce) {
  EnterTown();
  const float startX = TheGame().player->Object().position.x;
  Drag(Beside(Stick().Object(), {}), Beside(Stick().Object(), {2, 0}));
  Input::FingerDown(1, Pilot::PixelOf(Button(0).Object()));
  int taps = 0;
  for (int frame = 0; frame < 15; ++frame) {
    pilot->Step();
    taps += Button(0).tapped;
    EXPECT_TRUE(Button(0).pressed);
  }
  EXPECT_EQ(taps, 1);
  EXPECT_GT(TheGame().player->Object().position.x, startX + 0.3f);
}

TEST_F(TouchTest, ASecondFingerInTheReachOfAHeldStickGoesToWhatIsUnderIt) {
  EnterTown();
  Player& player = *TheGame().player;
  Drag(Beside(Stick().Object(), {}), Beside(Stick().Object(), {-1.4f, 0}));
  // The second finger lies to the right, while the first holds the stick fully left. The push must
  // stay at -1.
  Input::FingerDown(1, Beside(Stick().Object(), {3.5f, 0}));
  pilot->Step(2);
  EXPECT_FLOAT_EQ(Stick().scaled2d.x, -1);
  // Only finger 0 is lifted. The other is still down within reach and must not take the stick
  // over.
  Lift();
  EXPECT_EQ(Stick().scaled2d, Vec3());

  // The stick is held without a push, so the player does not walk away from the point about to be
  // tapped.
  Drag(Beside(Stick().Object(), {}), Beside(Stick().Object(), {}));
  player.MoveTo({TheGame().screen_x0() + 4, -4, 0});
  const Vec2 onPlayer = TheGame().maincam->WorldToScreen(Vec2(player.Center()));
  const Vec2 fromStick = TheGame().camNoEffects->ScreenToWorld(onPlayer) - Vec2(Stick().Object().position);
  // This guards the test itself. The pixel is turned into interface units and must lie inside the
  // stick's enlarged touch area, since otherwise the tap on the player would prove nothing.
  ASSERT_LT(glm::length(fromStick), Stick().Object().Require<Collider>().Shape().radius);
  pilot->Tap(onPlayer);
  EXPECT_TRUE(Inventory::instance);
}

TEST_F(TouchTest, KeysDriveTheControlsUntilTheyAreHiddenOrCovered) {
  EnterTown();
  // A and D are held together, and the expected push to the upper right shows that D wins over A.
  for (const Key key : {Key::A, Key::D, Key::W, Key::Space}) Input::SetKey(key, true);
  pilot->Step(2);
  EXPECT_LT(glm::distance(Stick().scaled2d, Vec3(0.707f, 0.707f, 0)), 0.01f);
  EXPECT_TRUE(Button(0).pressed);

  Controls::instance->Hide();
  // No frame has run since hiding and the keys are still down, so Hide itself must clear the stick
  // and the button.
  EXPECT_EQ(Stick().scaled2d, Vec3());
  EXPECT_FALSE(Button(0).pressed);

  OpenOptions();
  // The controls take their weapon form again beneath the open panel. Neither the keys, which are
  // still held, nor a finger on the stick may work them there.
  Controls::instance->AsWeapons();
  Drag(Beside(Stick().Object(), {}), Beside(Stick().Object(), {-1, 0}));
  EXPECT_EQ(Stick().scaled2d, Vec3());
  EXPECT_FALSE(Button(0).pressed);
}

TEST_F(TouchTest, OnlyUsableSlotsThatHoldAWeaponHaveAButton) {
  WriteSave([](SavedState& save) {
    for (const G::GunType* gun : {&G::gun_axe, &G::gun_uzi}) save.guns[gun->index].level = 1;
    save.gunsEquipped[2] = G::gun_axe.index;
    save.gunsEquipped[3] = G::gun_uzi.index;
    save.perks[G::perk_maxequip.index] = {.lvl = 1, .unlocked = true};
  });
  EnterTown();
  Controls::instance->AsWeapons();
  // Slot 0 holds the starting pistol and slot 2 the axe. Slot 1 is empty, and slot 3 holds the uzi
  // but is not usable at this level of the perk, so only the even slots have a running button.
  for (int slot = 0; slot < Controls::kButtons; ++slot) EXPECT_EQ(Button(slot).IsRunning(), slot % 2 == 0) << slot;
  EXPECT_EQ(Button(2).GenType(), &G::gun_axe);
}

// The assault rifle's `scaleForButton` would carry its stock and muzzle over the rim.
TEST_F(TouchTest, EveryWeaponsPictureSitsInsideTheFaceOfItsButton) {
  EnterTown();
  Controls::instance->AsWeapons();
  JoystickButton& button = Button(0);
  const float width = button.circle->Object().scale.x * button.circle->sprite->Size().x;
  constexpr float kFace = 0.8f;  // of the button's picture, inside the rim
  for (const G::GunType* gun : G::guns) {
    button.SetGenType(gun);
    const SceneObject& icon = button.icon->Object();
    const Sprite& picture = *button.icon->sprite;
    EXPECT_LE(icon.scale.x * std::max(picture.Size().x, picture.Size().y), kFace * width) << gun->name;
    // The middle of the picture, not its pivot, must fall on the middle of the button. With a
    // bounds centre of {0.5, 0}, a scale of 2 and a turn of 180 degrees, the offset is {-1, 0}, so
    // the icon has to stand at {1, 0}.
    const Vec2 middle = Vec2(icon.position) + Rotated(picture.bounds.Center() * icon.scale.x, Radians(icon.angle));
    EXPECT_LT(glm::length(middle), 0.01f) << gun->name;
  }
}

TEST_F(TouchTest, LargeControlsStayApartAndOnScreenAtEveryShape) {
  for (const float width : {1152.0f, 1280.0f, 1440.0f}) {
    // The view size has to be set before Start, which builds the game for that shape.
    viewSize = {width, 720};
    Start();
    pilot->Step();
    Save().SetBool(SaveData::EBoolValue::LargeButtons, true);
    Save().SetBool(SaveData::EBoolValue::LargeJoystick, true);
    TheGame().ApplyOptions();

    Stick().OnTouch({});  // which grows its touch area
    std::vector<ColliderShape> areas{Stick().Object().Require<Collider>().Shape()};
    for (int slot = 0; slot < Controls::kButtons; ++slot) {
      const ColliderShape area = Button(slot).Object().Require<Collider>().Shape();
      // Each button is compared with the stick and with the buttons before it, so every pair is
      // covered once. Two circles are apart when their centres are further away than both radii
      // together.
      for (const ColliderShape& other : areas) {
        EXPECT_GT(glm::distance(area.center, other.center), area.radius + other.radius) << slot << " at " << width;
      }
      // Only the lower right corner of the area is tested, the one nearest the edge where it could
      // run off the screen.
      EXPECT_TRUE(TheGame().camNoEffects->VisibleArea().Contains(area.center + Vec2(area.radius, -area.radius)));
      areas.push_back(area);
    }
  }
}

}  // namespace
