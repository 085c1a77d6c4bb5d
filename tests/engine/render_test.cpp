// What sprites, images, text and filters put on the screen.
#include <glm/common.hpp>

#include "engine/render/debug_draw.h"
#include "engine/render/screen_filter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "picture_test.h"

namespace {

// Draws sprites, images, text and filters and checks the picture, either by the colour at chosen
// world points or by the area that red pixels cover. A test sets up its objects, calls Shoot and
// then reads; later changes to the scene do not show until the next Shoot. Filter passes its
// render hook on to run, which a test must set before the next frame is drawn, since calling an
// empty std::function throws.
class Filter : public ScreenFilter {
 public:
  std::function<void(FilterPass&)> run;

  void OnRenderFrame(FilterPass& pass) override { run(pass); }
};

class RenderTest : public PictureTest {
 protected:
  static SpriteRenderer& Show(std::string_view sprite, Vec3 position, Color color = {}, float scale = 1) {
    auto& renderer = Make<SpriteRenderer>("SpriteRenderer", fmt::format(R"({{"sprite": "{}"}})", sprite), position);
    renderer.color = color;
    renderer.Object().scale = Vec3(scale);
    return renderer;
  }

  // The part of the world whose pixels have much red in them.
  Rect RedArea() const {
    // The area starts inside out, so the first red pixel sets both corners. With no red pixel it
    // stays infinite, and comparisons with an extent fail.
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int i = 0; i < picture.width * picture.height; ++i) {
      if (picture.rgba[4 * i] < 128) continue;
      // Adding 0.5 takes the middle of the pixel, so the area can fall short of the true edge by
      // half a pixel.
      const Vec2 point = camera.ScreenToWorld(Vec2(i % picture.width, i / picture.width) + 0.5f);
      area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
  }
};

TEST_F(RenderTest, SpritesKeepTheirPivotAndFollowTheirObject) {
  const SpriteRenderer& quarters = Show("Scenery/QUARTERS", {0, 0, 0});
  EXPECT_EQ(quarters.sprite->Size(), Vec2(4, 4));
  Shoot();
  EXPECT_EQ(At(1, 3), kRed);
  EXPECT_EQ(At(3, 3), kGreen);
  EXPECT_EQ(At(1, 1), kBlue);
  EXPECT_EQ(At(3, 1), kBlack);

  // The pivot is the lower left corner. The point (1, 3) is scaled to (-1, 1.5) and turned by 90
  // degrees to (-1.5, -1), which must still be red.
  quarters.Object().scale = {-1, 0.5f, 1};
  quarters.Object().angle = 90;
  camera.Object().position = {2, 1, 0};
  Shoot();
  EXPECT_EQ(At(-1.5f, -1), kRed);
  EXPECT_EQ(At(-1.5f, -3), kGreen);
  // The turn puts the halved height, 4 * 0.5 = 2, along x.
  EXPECT_NEAR(quarters.WorldSize().x, 2, 1e-4);

  quarters.Object().scale = {0, 1, 1};
  Shoot();
  EXPECT_EQ(At(-1.5f, -1), kBlack);
}

TEST_F(RenderTest, NearerAndNewerSpritesCoverOthersInOneDrawCall) {
  Show("disc", {0, 0, -1}, {1, 0, 0});
  // The big green disc is newer than the red one, yet the red one's lower z keeps it in front. The
  // discs below share the green one's depth, so being newer puts them on top.
  Show("disc", {0, 0, 0}, {0, 1, 0}, 4);
  Show("disc", {1.5f, 0, 0}, {0, 0, 1});
  Show("disc", {-1.5f, 0, 0}, {1, 0, 0}).material = Material::Find("materials/Additive");
  Show("disc", {0, 1.5f, 0}, {1, 0, 0, 0.2f});
  Show("disc", {0, -1.5f, 0}).SetEnabled(false);
  Shoot();
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(1.5f, 0), kBlue);
  EXPECT_EQ(At(-1.5f, 0), "ffff00");
  // Red at 0.2 over green: 0.2 * 255 = 51 (33) and 0.8 * 255 = 204 (cc).
  EXPECT_EQ(At(0, 1.5f), "33cc00");
  EXPECT_EQ(At(0, -1.5f), kGreen);
  // The additive disc and the see-through one must fit into the same call as the others.
  EXPECT_EQ(engine.GetRenderer().DrawCalls(), 1);
}

TEST_F(RenderTest, OnlyWhatIsOpaqueHidesWhatLiesBehind) {
  Show("square", {0, 0, 3}, {1, 0, 1}, 30);
  Show("disc", {0, 0, 2}, Color::White(), 9);
  Show("scenery/quarters", {-2, -2, 1});
  Show("square", {-6, 0, 0}, Color::Black(0.8f), 4);
  Show("square", {6, 0, 0}, Color::Black(), 4).Object().angle = 45;
  Shoot();
  EXPECT_EQ(At(-1, 1), kRed);
  // The lower right quarter of the picture is empty, so the white disc shows through it.
  EXPECT_EQ(At(1, -1), kWhite);
  // Black at 0.8 lets a fifth of the magenta through: 0.2 * 255 = 51 (33).
  EXPECT_EQ(At(-7, 0), "330033");
  // The turned square reaches 2.83 along each axis from its centre, and this point is 2 away on
  // both. It lies in the square's bounding box but outside the square, so the magenta must not be
  // hidden here.
  EXPECT_EQ(At(8, 2), "ff00ff");
}

TEST_F(RenderTest, AdjoiningSpritesShowNoSeamAndSmallOnesDoNotShimmer) {
  Show("scenery/quarters", {-4, -4, 0});
  Show("square", {-3, 1, 0}, {1, 0, 0}, 2);
  Show("stripes", {4, 0, 0}, Color::White(), 0.37f);
  for (const float zoom : {5.0f, 6.37f, 8.0f}) {
    camera.halfHeight = zoom;
    // Odd zooms and small shifts keep sprite edges from lining up with the pixel grid.
    camera.Object().position += Vec3(0.013f, 0.007f, 0);
    Shoot();
    for (float step = -0.6f; step < 0.6f; step += 0.02f) {
      // The red quarter ends at y = 0, where the red square begins, and the samples run across
      // that line.
      ASSERT_EQ(At(-2.7f, step), kRed) << step;
      // The stripes are too fine to resolve at this size. Averaged they give a steady grey, while
      // picking single texels would jump between light and dark.
      ASSERT_NEAR(*PixelAt({4 + step, 0}), 128, 40) << step;
    }
  }
}

TEST_F(RenderTest, TheTilesOfATurnedSpriteMeetWithoutCracks) {
  SceneObject& object = Show("big_disc", {0, 0, 0}, Color::White(0.2f), 2.4f).Object();
  for (object.angle = 3; object.angle < 90; object.angle += 17) {
    Shoot();
    int flaws = 0;
    for (float y = -3; y < 3; y += 0.025f) {
      // White at 0.2 over black gives 51 (33). A crack between tiles would be darker, and an
      // overlap would blend twice and give about 5c.
      for (float x = -3; x < 3; x += 0.025f) flaws += *PixelAt({x, y}) != 0x33;
    }
    EXPECT_EQ(flaws, 0) << object.angle;
  }
}

TEST_F(RenderTest, AMaskClipsItsMaskedSiblings) {
  SceneObject& button = Make(R"({"children": {
    "icon": {"position": [-2, -2], "components": {"SpriteRenderer": {"sprite": "scenery/quarters", "masked": true}}},
    "mask": {"scale": 3, "components": {"SpriteMask": {"sprite": "disc"}}}}})");
  Shoot();
  EXPECT_EQ(At(-0.8f, 0.8f), kRed);
  // This point is 1.84 from the centre, beyond the mask's radius of 1.5 but inside its bounding
  // square, so the clipping follows the disc itself.
  EXPECT_EQ(At(-1.3f, 1.3f), kBlack);
  EXPECT_EQ(At(-1.8f, 0.5f), kBlack);

  button.Child("icon").Require<SpriteRenderer>().maskInteraction = MaskInteraction::None;
  Shoot();
  EXPECT_EQ(At(-1.3f, 1.3f), kRed);
}

TEST_F(RenderTest, ImagesKeepTheirBorderAndWrapTheirOffset) {
  auto& image = Make<Image>("Image", R"({"sprite": "disc", "size": [8, 4], "border": 0.45})");
  Shoot();
  // The corner keeps the disc's own radius of 0.5, centred near (3.5, 1.5), so this point is
  // inside. A disc stretched to 8 by 4 would leave it out.
  EXPECT_EQ(At(3.6f, 1.6f), kWhite);
  EXPECT_EQ(At(3.95f, 1.95f), kBlack);

  image.sprite = Sprite::Find("scenery/quarters");
  image.border = 0;
  // At x = -3 the image is 0.125 across; 0.125 - 1.75 wraps to 0.375, in the red half. At x = -1
  // it is 0.375, which wraps to 0.625, in the green half.
  image.textureOffset = {-1.75f, 0};
  Shoot();
  EXPECT_EQ(At(-3, 1), kRed);
  EXPECT_EQ(At(-1, 1), kGreen);
  EXPECT_EQ(At(3, 1), kRed);
}

TEST_F(RenderTest, TextSitsAtEachAnchorWhereItsExtentSays) {
  auto& text = Make<Text>("Text", R"({"text": "HH", "size": [12, 8], "lineHeight": 2})");
  for (int anchor = 0; anchor < 9; ++anchor) {
    // Anchors count row by row from the top left. Anchor 5 is the middle row's right one: centred
    // on y = 0, with its right edge at 6.
    text.align = static_cast<TextAnchor>(anchor);
    Shoot();
    const Rect extent = text.Extent();
    EXPECT_LT(glm::distance(RedArea().min, extent.min), 0.06f) << anchor;
    EXPECT_LT(glm::distance(RedArea().max, extent.max), 0.06f) << anchor;
    EXPECT_NEAR(extent.Size().y, 1.3f, 0.02f);
    EXPECT_NEAR(extent.Center().y, 3 - 3 * (anchor / 3), 0.15f) << anchor;
    EXPECT_NEAR(extent.Center().x, (anchor % 3 - 1) * (6 - extent.Size().x / 2), 0.2f) << anchor;
  }
}

TEST_F(RenderTest, TextWrapsSharesItsHeightAndTakesAnOutline) {
  auto& text = Make<Text>("Text", R"({"text": "HH HH HH", "size": [3, 4], "lineHeight": 1, "wrap": true})");
  // Capitals are 0.65 of the line height, so two lines of height 1 measure 1 + 0.65.
  EXPECT_NEAR(text.Extent().Size().y, 1.65f, 0.02f);
  // A line height of 0 divides the box among the lines: 4 / 2 = 2 each, hence 2 + 1.3 = 3.3.
  text.lineHeight = 0;
  text.text = "H\nH";
  EXPECT_NEAR(text.Extent().Size().y, 3.3f, 0.02f);

  // Black text on black leaves just the white shadows to measure. They stick out by 0.2 on each
  // side, 0.4 in all.
  text.color = Color::Black();
  for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1)}) {
    text.shadows.push_back({Color::White(), corner * 0.2f});
  }
  Shoot();
  EXPECT_LT(glm::distance(RedArea().Size(), text.Extent().Size() + 0.4f), 0.08f);
}

TEST_F(RenderTest, FiltersRunInOrderOverWhatTheirCameraHasDrawn) {
  camera.layers = LayerBit(0);
  // This camera draws after the first one and its filters, so its blue disc keeps its colour, and
  // covers the picture even with a z of 9.
  Make(R"({"components": {"Camera": {"order": 1, "layers": [5]}}})");
  Show("scenery/quarters", {0, 0, 0});
  Show("disc", {-3, 3, 9}, {0, 0, 1}).Object().layer = 5;
  Filter& filter = camera.Object().Add<Filter>();
  Filter& second = camera.Object().Add<Filter>();
  filter.run = [](FilterPass& pass) { pass.Run("invert", 0.5f); };
  second.run = [](FilterPass& pass) {
    // The first filter ran at half of 640 by 360, and its result is the second one's source.
    EXPECT_EQ(pass.SourceSize(), Vec2(320, 180));
    pass.Set("tint", 1, 0, 1, 1);
    pass.Run("multiply", 0.25f);
    pass.Set("height", 0.1f);
    pass.Overlay("flood");
  };
  Shoot();
  // Red inverts to cyan, and the magenta tint leaves blue. In the other order red would stay red
  // and then turn to cyan.
  EXPECT_EQ(At(1, 3), kBlue);
  EXPECT_EQ(At(1, 1), kRed);
  EXPECT_EQ(At(0, -4.5f), kGreen);
  EXPECT_EQ(At(-3, 3), kBlue);

  second.SetEnabled(false);
  // A pass that names no known shader must leave the picture as drawn and, as the counts below
  // show, cost no extra draw call.
  filter.run = [](FilterPass& pass) { pass.Run("missing"); };
  Shoot();
  EXPECT_EQ(At(1, 3), kRed);
  const int callsWithIdleFilter = engine.GetRenderer().DrawCalls();
  filter.SetEnabled(false);
  Shoot();
  EXPECT_EQ(engine.GetRenderer().DrawCalls(), callsWithIdleFilter);
}

TEST_F(RenderTest, DebugLinesShowForTheirTime) {
  DebugDraw::Line({-1, 0.01f, 0}, {1, 0.01f, 0}, {1, 0, 0}, 0.5f);
  RunFor(0.4f);
  Shoot();
  EXPECT_EQ(At(0, 0.01f), kRed);
  // 0.6 s have now passed, more than the line's 0.5.
  RunFor(0.2f);
  Shoot();
  EXPECT_EQ(At(0, 0.01f), kBlack);
}

}  // namespace
