// A coin, key or brain that falls to the ground and waits a while for the player.
#pragma once

#include <string_view>

#include "engine/scene/registry.h"
#include "toolkit/comp.h"

class SpriteRenderer;

class DropThing : public Comp {
 public:
  struct Type {
    std::string_view name;
    std::string_view sprite;
    float scale;
    bool magnet;
    bool bobbleangle;
  };

  static constexpr Type type_coin{"coin", "ui/coin", 0.25f, true, true};
  static constexpr Type type_ammo{"ammo", "ui/button1", 0, true, false};
  static constexpr Type type_key{"key", "ui/button1", 0.25f, true, false};
  static constexpr Type type_brain{"brain", "ui/brain", 0.7f, true, false};
  static constexpr Type type_debug{"debug", "ui/brain", 0.7f, false, false};

  // Squared: the reach in which it is collected, and that in which it flies to the player.
  static constexpr float rad2 = 2.25f;
  static constexpr float rad2formagnet = 9;

  static inline Registry<DropThing> all;

  // A new drop that pops up from `position` and lands at the height `groundY`.
  static DropThing& Create(const Type& kind, Vec3 position, float groundY);
  static int NumByType(const Type& kind);

  const Type* type = nullptr;
  bool blinking = false;
  float ground = 0;
  Ref<SpriteRenderer> rend;
  bool landed = false;
  Vec3 v{};
  float nextCheck = 0;
  float nextChangeBlink = 0;
  bool beingAttracted = false;
  bool pickedup = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyNow() override;
  const MethodTable& Methods() const override;

  void PickUp();
  void BeginBlinking() { blinking = true; }
  void Die();

 private:
  void Blink();
  void Fall();
  void AwaitPlayer();
};
