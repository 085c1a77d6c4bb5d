// Emits, moves and draws particles. assets/README.md lists the fields that an effect may set.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

struct Particle {
  Vec2 position;  // in the world for a world-space system, else within its object
  Vec2 velocity;
  float remainingLifetime = 0;  // at 0 or below it is gone
  float lifetime = 0;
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
};
