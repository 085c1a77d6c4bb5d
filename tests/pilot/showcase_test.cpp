// A small scene of every kind of thing the engine draws, set in the running game and taken as one picture.
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"
#include "engine/skeleton/skeleton.h"
#include "shell/filters/picture_filters.h"
#include "support/game_test.h"
#include "toolkit/objects.h"

namespace {

// Kept in the test's working folder, for a person to look at.
constexpr const char* kPictureFile = "showcase.png";

// How far around an object's pixel a change counts as its own, and how many pixels must change.
constexpr int kReach = 40;
constexpr int kEnoughPixels = 30;

// A stretch of the first town where no one stands.
constexpr float kQuietStreet = 40;
constexpr float kOpeningSeconds = 2;
constexpr float kHalfClosed = 0.8f;

int PixelsChanged(const Picture& before, const Picture& after, Vec2 around) {
  int changed = 0;
  for (int y = static_cast<int>(around.y) - kReach; y <= static_cast<int>(around.y) + kReach; ++y) {
    for (int x = static_cast<int>(around.x) - kReach; x <= static_cast<int>(around.x) + kReach; ++x) {
      if (x < 0 || y < 0 || x >= before.width || y >= before.height) continue;
      const std::size_t at = 4 * (static_cast<std::size_t>(y) * before.width + x);
      for (std::size_t channel = 0; channel < 3; ++channel) {
        if (std::abs(before.rgba[at + channel] - after.rgba[at + channel]) > 8) {
          ++changed;
          break;
        }
      }
    }
  }
  return changed;
}

class ShowcaseTest : public GameTest {
 protected:
  Picture Take() { return pilot->GetEngine().Capture(); }

  // The pixels that an object changes in this very frame.
  int OwnPixels(SceneObject& object) {
    const Picture with = Take();
    object.SetActive(false);
    const Picture without = Take();
    object.SetActive(true);
    return PixelsChanged(without, with, Pilot::PixelOf(object));
  }

  // On the world's layer, in front of it, at that offset from the middle of the view.
  SceneObject& Place(SceneObject& object, float x, float y) {
    const Vec3 middle = TheGame().maincam->Object().WorldPosition();
    object.position = {middle.x + x, middle.y + y, kInFront};
    return object;
  }

  static constexpr float kInFront = -60;
};

TEST_F(ShowcaseTest, SpritesTextAnEffectASkeletonAndAFilterShowInOnePicture) {
  // Away from the townspeople, where nothing else moves.
  EnterTown({"unlockCam=true"});
  TheGame().SetCamX(kQuietStreet);
  IrisFilter& iris = *TheGame().iris;

  SceneObject& sprite = Place(G::CreateSpriteObject("ui/coin"), -5, 1.5f);
  sprite.scale = Vec3(0.5f);
  SceneObject& label = Place(SceneObject::Create("label"), 0, 3.2f);
  auto& text = label.Add<Text>();
  text.text = "Rotwall";
  text.size = {0, 0.8f};
  text.color = Color::White();
  G::FourShadows(label);
  SceneObject& effect = Place(Instantiate("peffs/RewardRegenerateBlue"), 5, 1.5f);
  SceneObject& figure = Place(SceneObject::Create("granny"), 0, -2.5f);
  auto& skeleton = figure.Add<Skeleton>();
  skeleton.SetFigure("granny");
  skeleton.Play(0, "run", true);
  ASSERT_TRUE(pilot->RunUntil([&] { return iris.Radius >= IrisFilter::kOpen; }, kOpeningSeconds));

  ASSERT_TRUE(effect.Get<ParticleSystem>()->IsAlive());
  for (SceneObject* object : {&sprite, &label, &effect, &figure}) {
    EXPECT_GT(OwnPixels(*object), kEnoughPixels) << object->name;
  }

  // The iris that closes between scenes, half way, is plain to see in the picture.
  const Picture unfiltered = Take();
  iris.Radius = kHalfClosed;
  const Picture filtered = Take();
  EXPECT_GT(PixelsChanged(unfiltered, filtered, Vec2(kReach)), kEnoughPixels) << "the filter did nothing";
  EXPECT_TRUE(filtered.SavePng(kPictureFile));
  iris.Radius = IrisFilter::kOpen;

  // Half a stride on, the runner shows another pose where she stands.
  pilot->Run(0.2f);
  EXPECT_GT(PixelsChanged(unfiltered, Take(), Pilot::PixelOf(figure)), kEnoughPixels) << "the skeleton stood still";
}

}  // namespace
