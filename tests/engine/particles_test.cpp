// When particles are born, where they go and how they look.
#include "engine/particles/particle_system.h"
#include "picture_test.h"

namespace {

class ParticlesTest : public PictureTest {
 protected:
  static ParticleSystem& Effect(std::string_view fields) { return Make<ParticleSystem>("ParticleSystem", fields); }
};

TEST_F(ParticlesTest, EmissionFollowsItsFieldsAtAnyFrameRate) {
  // A run lasts 1 s here: 10.5 a second gives 10 particles and stops, while a loop of 9 a second
  // reaches 31.5 and shows 31. The looping bursts fire four times at the start and three times at
  // 0.9 s: 4 × 2 + 3 × 10 = 38. Prewarm starts with a full lifetime of particles.
  const std::pair<const char*, int> afterThreeAndAHalfSeconds[] = {
      {R"({"lifetime": 9, "rate": 10.5})", 10},
      {R"({"lifetime": 9, "rate": 9, "loop": true})", 31},
      {R"({"lifetime": 9, "rate": 9, "loop": true, "delay": 3})", 4},
      {R"({"lifetime": 9, "rate": 1, "loop": true, "prewarm": true})", 9},
      {R"({"lifetime": 9, "rate": 50, "maxParticles": 7})", 7},
      {R"({"lifetime": 9, "bursts": [[0, 2], [0.9, 10]], "loop": true})", 38},
      {R"({"lifetime": 9, "bursts": [[0, 2]], "autoplay": false})", 0},
      {R"({"lifetime": 1, "bursts": [[0, 2]]})", 0},
  };
  for (const auto& [fields, count] : afterThreeAndAHalfSeconds) {
    for (const int fps : {10, 60}) {
      ParticleSystem& effect = Effect(fields);
      // Both rates cover 3.5 s, in 35 steps or in 210.
      Step(fps * 7 / 2, 1.0f / static_cast<float>(fps));
      EXPECT_EQ(std::ssize(effect.Particles()), count) << fields << " at " << fps;
    }
  }
}

TEST_F(ParticlesTest, StopAndPlayReachTheSystemsBelow) {
  SceneObject& root = Make(R"({"components": {"ParticleSystem": {"duration": 0.1}},
    "children": {"smoke": {"components": {"ParticleSystem": {"loop": true, "rate": 20}}}}})");
  auto& effect = root.Require<ParticleSystem>();
  RunFor(3);
  // The root's own run is over although the smoke below goes on.
  EXPECT_FALSE(effect.IsPlaying());
  // Stop ends the smoke's emission but not its living particles, so the root counts as alive at
  // 0.5 s and no longer at 1.1 s.
  effect.Stop();
  RunFor(0.5f);
  EXPECT_TRUE(effect.IsAlive());
  RunFor(0.6f);
  EXPECT_FALSE(effect.IsAlive());
  effect.Play();
  RunFor(3);
  EXPECT_TRUE(effect.IsAlive());
}

TEST_F(ParticlesTest, OnlyWorldSpaceLeavesParticlesBehindAndBothFollowAMirroredScale) {
  constexpr const char* kFields =
      R"({{"space": "{}", "sprite": "square", "bursts": [[0, 1]], "spread": 0, "speed": 1, "velocity": [0, 0.5],
           "lifetime": 2, "color": "{}", "sizeOverLife": [[0, 1], [1, 0]]}})";
  ParticleSystem& world = Effect(fmt::format(kFields, "world", "#ff0000"));
  ParticleSystem& local = Effect(fmt::format(kFields, "local", "#00ff00"));
  world.Object().scale = local.Object().scale = {-2, 2, 1};
  // Both particles are born in this frame, before the objects move, which is what tells the two
  // spaces apart.
  Step();
  world.Object().position.x = local.Object().position.x = 5;
  RunFor(1);
  Shoot();
  // Scale turns a speed of 1 along x into -2 and 0.5 along y into 1. At half its life the square
  // is 0.5 × 2 = 1 wide, so its left edge lies at -2.5, between the two points. The local one
  // moves along with its object to 5 - 2 = 3.
  EXPECT_LT(glm::distance(world.Particles().at(0).position, Vec2(-2, 1)), 1e-3);
  EXPECT_EQ(At(-2.4f, 1), kRed);
  EXPECT_EQ(At(-2.6f, 1), kBlack);
  EXPECT_EQ(At(3, 1), kGreen);

  world.Particles()[0].remainingLifetime = 0;
  Step();
  EXPECT_TRUE(world.Particles().empty());
}

TEST_F(ParticlesTest, ColourComesFromAgeAndFromTheTintsAbove) {
  Make(R"({"components": {"ParticleSystem": {"tint": "#ff00ff"}}, "children": {"glow": {"components": {
    "ParticleSystem": {"sprite": "square", "bursts": [[0, 1]],
                       "colorOverLife": [[0, "#000000"], [0.2, "#ffff00"]]}}}}})");
  RunFor(0.5f);
  Shoot();
  // Past its last key the colour stays yellow, and yellow times the magenta tint of the parent
  // leaves red.
  EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(ParticlesTest, NothingBecomesNaNAtZeroScaleAndTheGamesOwnDrawsAreLeftAlone) {
  // A copy of the shared generator, taken before the effect exists. If the particles drew from the
  // shared one, the two would give different numbers at the end.
  Random untouched = Random::Shared();
  ParticleSystem& effect = Effect(R"({"sprite": "disc", "rate": 30, "radial": true, "gravity": 9, "orbit": 90,
                                      "speed": [1, 2], "align": true, "stretch": 1})");
  effect.Object().scale = Vec3(0);
  RunFor(0.5f);
  Shoot();
  // Without particles the loop below would check nothing and pass.
  ASSERT_FALSE(effect.Particles().empty());
  for (const Particle& particle : effect.Particles()) EXPECT_TRUE(std::isfinite(glm::length(particle.position)));
  EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

}  // namespace
