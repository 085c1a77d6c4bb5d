// The looping layers, the splashes on the ground, and the filters over it all.
#include "shell/scenery/background.h"
#include "shell/scenery/ground_prop.h"
#include "shell/scenery/scrolling.h"
#include "shell/shell_fixture.h"
#include "toolkit/screen_metrics.h"

namespace {

using SceneryTest = ShellTest;

// The two pieces stay within 20 units of the camera by jumping 40 at a time. With the camera at 9
// the piece at -10 is 19 away and stays; at 11 it is 21 away and goes to 30. At -95 the pieces
// jump three times and twice, to -110 and -90. A scroll scale of 0.5 with the camera at 8 shifts
// both by 4, and a common offset of -2 shifts both by -2.
TEST_F(SceneryTest, ALayerRepeatsAboutTheCamera) {
  EnterTown({"unlockCam=true"});
  SceneObject& layer = SceneObject::Create();
  for (const float x : {10.0f, -10.0f}) {
    SceneObject& piece = SceneObject::Create();
    piece.SetParent(&layer);
    piece.position.x = x;
  }
  auto& background = layer.Add<Background>();
  background.loopx = 30;

  const struct {
    float cameraX, scrollScale, offsetAll, first, second;
  } cases[] = {
      {0, 1, 0, 10, -10},     {9, 1, 0, 10, -10},   {11, 1, 0, 10, 30},
      {-95, 1, 0, -110, -90}, {8, 0.5f, 0, 14, -6}, {0, 1, -2, 8, -12},
  };
  // The pieces are not put back between rows. Each result must follow from the camera and the
  // settings alone, as when the row after -95 brings them straight back to 14 and -6.
  for (const auto& row : cases) {
    TheGame().SetCamX(row.cameraX);
    background.scrollScale = row.scrollScale;
    Background::offsetAllX = row.offsetAll;
    pilot->Step();
    EXPECT_FLOAT_EQ(layer.Children()[0]->position.x, row.first) << row.cameraX;
    EXPECT_FLOAT_EQ(layer.Children()[1]->position.x, row.second) << row.cameraX;
  }
}

// Whatever the scenery leaves bare shows the camera's own colour, so changing that colour would change the picture.
TEST_F(SceneryTest, EveryPlaceFillsTheView) {
  EnterTown({"unlockCam=true"});
  Game& game = TheGame();
  // This filter's clock moves with every frame drawn, so with it on, two captures of the same
  // scene could differ for a reason other than the background colour.
  game.tv80->SetEnabled(false);
  const auto pictureOver = [&](Color colour) {
    game.maincam->background = colour;
    return pilot->GetEngine().Capture().rgba;
  };
  const struct { float size, cameraX, offsetAll; } views[] = {{5, 0, 0}, {8, -17, 0}, {8, 38, 0}, {6.5f, 203, -351.3f}};
  for (const char* place : {"city1", "forest1", "asiantown1", "safehouse1"}) {
    game.SetBackground(place);
    for (const auto& view : views) {
      // `camsize` moves towards `camsize1` over time. Both are set so that the view keeps its size
      // during the step.
      game.camsize = game.camsize1 = view.size;
      game.SetCamX(view.cameraX);
      Background::offsetAllX = view.offsetAll;
      pilot->Step();
      EXPECT_TRUE(pictureOver(Color::Black()) == pictureOver(Color())) << place << " at " << view.cameraX;
    }
  }
}

TEST_F(SceneryTest, TheStationsStandBehindTheirKeepersAfterARide) {
  WriteSave([](SavedState& save) { save.zone = 2; });
  EnterTown();
  // An offset left over from the ride is imitated here. If the return did not clear it, the
  // stations would stand 123 units away from their keepers, whose positions are fixed in the
  // catalogue.
  Background::offsetAllX = -123;
  // The next zone is set to the present one, so the return leads back to the same place, where the
  // stations are.
  TheGame().nextzone = Save().zone;
  TheGame().GoBackToTown_Final();
  pilot->Step(2);
  const struct {
    const char* station;
    const G::NPCType& keeper;
  } rows[] = {{"bays/armoury", G::npc_labguy1},
              {"bays/perks", G::npc_labguy2},
              {"bays/operations", G::npc_labguy3},
              {"bays/wardrobe", G::npc_labguy4}};
  for (const auto& [station, keeper] : rows) {
    EXPECT_NEAR(SceneObject::Find("safehouse1")->Child(station).WorldPosition().x, keeper.pos0.x, 0.1f) << station;
  }
}

TEST_F(SceneryTest, AStripWrapsWhicheverWayItScrolls) {
  EnterTown();
  SceneObject& strip = G::CreateSpriteObject("ui/brain");
  // The pieces are spaced slightly closer than the picture is wide, so neighbours overlap a little
  // instead of leaving a seam.
  const float width = strip.Require<SpriteRenderer>().sprite->Size().x * 0.999f;
  strip.Add<ScrollPiece>();
  // Both scrolls must give the same picture. 3.25 widths leave a quarter over, and -0.75 counts up
  // from -1 and leaves a quarter too, so the pieces stand at -1.25, -0.25 and 0.75 widths. A
  // remainder that kept the minus sign would move the strip the wrong way.
  for (const float turns : {3.25f, -0.75f}) {
    TheGame().scroll = turns * width;
    pilot->Step();
    ASSERT_EQ(strip.Children().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(strip.Children()[i]->position.x, (i - 1.25f) * width, 1e-4f);
  }
  // The three children now draw the picture. If the strip kept its own renderer, it would be drawn
  // once more in the wrong place.
  EXPECT_FALSE(strip.Get<SpriteRenderer>());
}

TEST_F(SceneryTest, TheNearerImagesOfASkyPanelSlideFaster) {
  Start();
  SceneObject& panel = SceneObject::Create();
  for (const char* name : {"Path", "Hills", "Mountains", "Sky"}) G::CreateImageObject("white", &panel).name = name;
  panel.Add<Parallax>();
  TheGame().scroll = 5;
  pilot->Step();
  // At a scroll of 5 the rates come to 0 for the sky, then 0.04, 0.07 and 0.1 for each unit
  // scrolled, the path being the nearest and fastest.
  for (const auto& [name, offset] : {std::pair{"Sky", 0.0f}, {"Mountains", 0.2f}, {"Hills", 0.35f}, {"Path", 0.5f}}) {
    EXPECT_FLOAT_EQ(panel.Child(name).Require<Image>().textureOffset.x, offset);
  }
}

TEST_F(SceneryTest, ASplashLingersAndThenFadesAway) {
  EnterTown();
  // The reference turns false when the splash is destroyed, which is how the end is seen.
  // `picture` below is a plain reference into the same object and must not be read after the last
  // wait.
  const Ref<GroundProp> splash = &GroundProp::Create({1, -2, 99}, "things1/slime[1:3]", 0.3f);
  splash->Fade(3);
  const SpriteRenderer& picture = splash->spriteObj->Require<SpriteRenderer>();
  pilot->Run(2.9f);
  EXPECT_EQ(picture.color.a, 1);
  EXPECT_NEAR(picture.Object().WorldScale().x, 0.3f, 0.01f);
  // The splash is opaque until about 3 s. At 3.5 s it must be well into its fade, and by 3.8 s it
  // must be gone.
  pilot->Run(0.6f);
  EXPECT_LT(picture.color.a, 0.6f);
  pilot->Run(0.3f);
  EXPECT_FALSE(splash);
}

TEST_F(SceneryTest, TheZoomTheBlurAndTheOldTelevisionRunAtTheirRates) {
  EnterTown();
  Game& game = TheGame();
  const float startWidth = G::screen_width;
  game.camsize1 = 8;
  ASSERT_TRUE(pilot->RunUntil([&] { return game.camsize == 8; }, 20));
  // The view grows with the camera size, from 5 to 8, so it becomes 1.6 times as wide.
  EXPECT_FLOAT_EQ(G::screen_width_curr, startWidth * 8 / 5);
  EXPECT_FLOAT_EQ(G::screen_ex_curr, startWidth / 2);

  game.BlurIn();
  pilot->Run(0.5f);
  EXPECT_NEAR(game.gaus2->Size, 1.5f, 0.06f);
  game.BlurOut();
  pilot->Run(0.52f);
  EXPECT_FALSE(game.gaus1->Enabled() || game.gaus2->Enabled());

  game.FadeInOldTV();
  pilot->Run(1);
  EXPECT_NEAR(game.tv_old->Fade, 0.7f, 0.03f);
  game.FadeOutOldTV();
  pilot->Run(1.1f);
  EXPECT_FALSE(game.tv_old->Enabled());

  // A filter's clock counts the frames that it draws, and starts over past 100.
  game.tv80->TimeX = 99.99f;
  // At 99.99 a single drawn frame is enough to pass 100. The second capture shows that the clock
  // runs on from 0 and does not stick there.
  pilot->GetEngine().Capture();
  EXPECT_EQ(game.tv80->TimeX, 0);
  pilot->GetEngine().Capture();
  EXPECT_GT(game.tv80->TimeX, 0);
}

TEST_F(SceneryTest, EachFilterChangesThePictureAndAnOpenIrisCostsNothing) {
  EnterTown();
  Game& game = TheGame();
  pilot->Run(1);
  game.tv80->SetEnabled(false);
  auto& nightVision = game.maincam->Object().Add<NightVisionFilter>();
  nightVision.SetEnabled(false);
  game.iris->SetEnabled(false);
  const Picture plain = pilot->GetEngine().Capture();
  // The count belongs to the latest capture, so it has to be read straight after the plain one.
  const int plainCalls = pilot->GetEngine().GetRenderer().DrawCalls();
  game.iris->SetEnabled(true);
  pilot->GetEngine().Capture();
  EXPECT_EQ(pilot->GetEngine().GetRenderer().DrawCalls(), plainCalls);

  // These filters need a strength before they show. An open iris, for one, has just been seen to
  // add no draw call.
  game.iris->Radius = 0.5f;
  game.gaus1->Size = 3;
  game.rain->Intensity = 1;
  const std::initializer_list<ScreenFilter*> filters{game.iris,   game.gaus1, game.brightConSat, game.rgb,
                                                     game.rain,   game.tv80,  game.tv_old,       game.noeffects_arcade2,
                                                     &nightVision};
  // Each costs a pass when on, and so none did while off.
  for (ScreenFilter* filter : filters) {
    filter->SetEnabled(true);
    EXPECT_TRUE(pilot->GetEngine().Capture().rgba != plain.rgba) << filter->TypeName();
    EXPECT_GT(pilot->GetEngine().GetRenderer().DrawCalls(), plainCalls) << filter->TypeName();
    // Each filter is switched off again, so every picture differs from the plain one by a single
    // filter. No game step runs in between that could move the scene.
    filter->SetEnabled(false);
  }
}

}  // namespace
