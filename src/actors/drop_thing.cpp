// A drop's fall, its wait and its collection.
#include "actors/drop_thing.h"

#include "actors/cues.h"
#include "actors/fake_movement.h"
#include "actors/player.h"
#include "missions/quest.h"
#include "shell/game.h"
#include "toolkit/g.h"
#include "toolkit/lifetime.h"
#include "toolkit/motion_effects.h"

namespace {

constexpr float kPopSpeed = 5;
constexpr float kPopFan = Radians(25);
constexpr float kGravity = 15;
constexpr float kLivelyRocking = 1.5f;
constexpr float kOffScreenPad = 0.25f;

constexpr float kBlinksAfter = 8;
constexpr float kVanishesAfter = 11;
constexpr float kBlinkInterval = 0.1f;

constexpr float kCheckInterval = 0.2f;
constexpr float kAttractedSpeed = 15;

}  // namespace

DropThing& DropThing::Create(const Type& kind, Vec3 position, float groundY) {
  auto& drop = SceneObject::Create().Add<DropThing>();
  drop.type = &kind;
  // OnFirstFrame reads the type and Fall reads the ground, so both must be set before the drop's
  // first frame.
  drop.ground = groundY;
  drop.MoveTo(position);
  return drop;
}

int DropThing::NumByType(const Type& kind) {
  int count = 0;
  for (const DropThing& drop : all) count += drop.type == &kind;
  return count;
}

void DropThing::OnCreate() {
  Comp::OnCreate();
  all.Add(this);
  Object().Add<FakeMovement>();
}

void DropThing::OnFirstFrame() {
  Object().name = "DropItem " + std::string(type->name);
  rend = CreateSpriteAsChildObject(type->sprite).Get<SpriteRenderer>();
  Object().scale = {type->scale, type->scale, 1};
  v = G::Direction(G::RandomRange(-kPopFan, kPopFan), kPopSpeed);
  // These calls go by name, so both must stand in Methods(). The drop blinks for its last 3
  // seconds, unless AwaitPlayer cancels the calls.
  CallAfter("BeginBlinking", kBlinksAfter);
  CallAfter("Die", kVanishesAfter);
  if (type->bobbleangle) {
    auto& rocking = G::SingleComponent<JxBobbleAngle>(Object());
    rocking.speed *= kLivelyRocking;
    rocking.angle *= kLivelyRocking;
  }
  G::SingleComponent<JxDestroyOffScreen>(Object()).screenBoundsPadScale = kOffScreenPad;
}

void DropThing::OnFrame() {
  Blink();
  // A drop in the air cannot be collected, however near the player is. One whose type has no
  // magnet is not gathered here even after landing.
  if (!landed) {
    Fall();
  } else if (type->magnet) {
    AwaitPlayer();
  }
}

void DropThing::OnDestroyNow() {
  Comp::OnDestroyNow();
  all.Remove(this);
}

const MethodTable& DropThing::Methods() const {
  static const MethodTable table(
      Comp::Methods(),
      {{"PickUp", &DropThing::PickUp}, {"BeginBlinking", &DropThing::BeginBlinking}, {"Die", &DropThing::Die}});
  return table;
}

void DropThing::PickUp() {
  // Quest and coins must count a drop once, even if this is called again before the object has
  // gone.
  if (pickedup) return;
  pickedup = true;
  if (Quest::instance) Quest::instance->OnItemPickedUp(*this);
  if (type == &type_coin) {
    PlaySound(&JxAudio::coins);
    game->GiveCoins(1, false);
  }
  ShowEffect("peffs/Ring", Vec2(Object().position));
  Die();
}

void DropThing::Die() { G::SafeDestroy(Object()); }

void DropThing::Blink() {
  SceneObject& picture = rend->Object();
  if (!blinking) {
    // Blinking may be stopped while the picture is hidden, and this brings it back. Only the child
    // is switched, so the drop itself keeps running.
    picture.SetActive(true);
  } else if (nextChangeBlink < Time::Now()) {
    picture.SetActive(!picture.Active());
    nextChangeBlink = Time::Now() + kBlinkInterval;
  }
}

void DropThing::Fall() {
  Vec3& position = Object().position;
  v.y -= kGravity * Time::Delta();
  position += v * Time::Delta();
  landed = position.y < ground;
  // A frame's step can end below the ground, so the drop is set back onto it.
  if (landed) position.y = ground;
}

void DropThing::AwaitPlayer() {
  // Needed each frame for the flight, though the reach is tested only every 0.2 seconds.
  const Vec2 gap(game->player->LocalPosition() - Object().position);
  if (nextCheck < Time::Now()) {
    nextCheck = Time::Now() + kCheckInterval;
    // Both limits are squared, which saves a root: 2.25 means 1.5 units and 9 means 3 units.
    if (LengthSquared(gap) < rad2) PickUp();
    if (!beingAttracted && LengthSquared(gap) < rad2formagnet) {
      beingAttracted = true;
      blinking = false;
      // Without this, a drop could blink or vanish on its way to the player. The attraction is not
      // undone, so it follows however far the player goes.
      CancelCalls("BeginBlinking");
      CancelCalls("Die");
    }
  }
  if (!beingAttracted) return;
  // The step is cut to the gap so that it does not overshoot: at 0.02 seconds a frame it is 0.3
  // units, but only 0.1 if that is all that is left.
  Object().position += Vec3(Normalized(gap) * std::min(kAttractedSpeed * Time::Delta(), glm::length(gap)), 0);
}
