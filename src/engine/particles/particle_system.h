// Emits, moves and draws particles. assets/README.md lists the fields that an effect may set.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

struct Sprite;

struct Particle {
  Vec2 position;  // in the world for a world-space system, else within its object
  Vec2 velocity;
  float remainingLifetime = 0;  // at 0 or below it is gone
  float lifetime = 0;

  // Its looks, as they were at birth.
  const Sprite* sprite = nullptr;
  Color color;
  float size = 0;
  float angle = 0;
  float spin = 0;

  // What the object's frame was then, for a particle that is left behind in the world.
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 drift;
};

struct FloatRange {
  float least = 0;
  float most = 0;
};

struct ColorKey {
  float time = 0;  // share of life
  Color color;
};

// Particles draw from generators of their own, so that a change of looks does not change the course of a game.
class ParticleSystem : public Drawable {
 public:
  // Moves every running system on by that many seconds.
  static void UpdateAll(float delta);

  ParticleSystem();

  bool emitting = true;
  bool loop = false;
  int maxParticles = 100;
  FloatRange speed;
  float direction = 0;  // degrees
  Vec2 velocity;
  std::vector<ColorKey> colorOverLife;

  // These take in the systems of all objects below this one. After Stop the live particles play out.
  void Play();
  void Stop();
  bool IsAlive() const;  // still playing, or holding particles

  bool IsPlaying() const;

  // The live particles, to read and to change in place.
  std::vector<Particle>& Particles();

  void Load(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Draw(DrawList& list) const override;

 private:
  enum class Space { Local, World };
  enum class Phase { Stopped, Starting, Playing };

  struct Burst {
    float time = 0;
    int count = 0;
  };

  struct SizeKey {
    float time = 0;
    float factor = 1;
  };

  void LoadEmission(Fields& fields);
  void LoadMotion(Fields& fields);
  void LoadLooks(Fields& fields);

  void Update(float delta);
  void Begin();
  void Advance(float delta);
  void Emit(float delta, const Affine& frame);
  void EmitWithinCycle(float from, float to, float timeLeft, const Affine& frame);
  void Spawn(float age, const Affine& frame);
  Vec2 BirthPlace();
  void Move(Particle& particle, float delta, Vec2 down) const;
  Vec2 Down(const Affine& frame) const;
  Vec2 DriftOf(const Particle& particle) const;
  float Pick(FloatRange range) { return random_.Range(range.least, range.most); }

  Color InheritedTint() const;
  Affine Placement(const Particle& particle, const Affine& frame) const;

  Space space_ = Space::Local;
  float duration_ = 1;
  float delay_ = 0;
  bool autoplay_ = true;
  bool prewarm_ = false;
  float rate_ = 0;
  std::vector<Burst> bursts_;
  float radius_ = 0;
  Vec2 box_;

  float spread_ = 360;
  bool radial_ = false;
  FloatRange lifetime_{1, 1};
  float gravity_ = 0;
  float drag_ = 0;
  float orbit_ = 0;

  std::vector<const Sprite*> sprites_;
  Blend blend_ = Blend::Alpha;
  FloatRange size_{1, 1};
  FloatRange angle_;
  FloatRange spin_;
  bool align_ = false;
  float stretch_ = 0;
  Color firstColor_;
  Color secondColor_;
  Color tint_;
  std::vector<SizeKey> sizeOverLife_;

  Phase phase_ = Phase::Stopped;
  float clock_ = 0;  // within the cycle; below 0 during the delay
  float owed_ = 0;   // the part of a particle that the rate has earned so far
  Random random_;
  std::vector<Particle> particles_;
};
