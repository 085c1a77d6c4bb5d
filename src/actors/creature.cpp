// A creature's body: its making, its measures and its movement.
#include "actors/creature.h"

#include "actors/truck.h"
#include "definitions/quests.h"
#include "engine/render/sprite_renderer.h"
#include "missions/quest.h"
#include "shell/game.h"
#include "toolkit/depth.h"
#include "toolkit/followers.h"
#include "toolkit/g.h"
#include "toolkit/jx_interp.h"

namespace {

constexpr Color kShadowColor = Color::Black(0.15f);
constexpr float kShadowScale = 0.5f;
constexpr float kShadowDepth = 15;
constexpr float kShadowLift = 0.05f;

// Shares of a hit-zone meter that drain in a second.
constexpr float kHeadMeterDecay = 0.4f;
constexpr float kTorsoMeterDecay = 0.3f;
constexpr float kLegsMeterDecay = 0.4f;

constexpr float kStrongestPush = 25;
constexpr float kPushLeftAfterStep = 0.5f;
constexpr float kGreatestVelocityChange = 40;

constexpr float kPanelHalfWidth = 0.47f;  // in view widths
constexpr float kBandMargin = 0.55f;
constexpr float kSideSpotFan = Radians(50);

// The loss is a share of what is left, so a meter sinks ever more slowly: at rate 0.4 and a frame
// of 0.02 seconds, 1 becomes 0.992. The floor of 0 matters only for a very long frame.
void Decay(float& meter, float rate) { meter = std::max(0.0f, meter - meter * rate * Time::Delta()); }

}  // namespace

void Creature::OnCreate() {
  Animation::OnCreate();
  all.Add(this);
  rigid = &Object().Add<RigidBody>();
  box_ = &Object().Require<BoxCollider>();
  coll2d = box_;
  depth = &Object().Add<Depth>();
}

void Creature::OnFirstFrame() { CreateShadow(); }

void Creature::OnFrame() {
  Animation::OnFrame();
  // Animation::OnFrame has just used the tint, so it can be cleared here. SufferPoisons sets it
  // again while poison acts, and the next frame shows it.
  poisonTint = 0;
  if (!IsAlive()) return;
  SufferPoisons();
  Decay(meter_headshots, kHeadMeterDecay);
  Decay(meter_torso, kTorsoMeterDecay);
  Decay(meter_legs, kLegsMeterDecay);
}

void Creature::OnPhysicsStep() {
  // Die destroys the body of all but the player, so a corpse may get here without one.
  if (!rigid) return;
  if (!IsAlive()) {
    rigid->velocity = {};
    return;
  }
  // The push is halved before it is used: a push of 10 adds 5 in the first step, then 2.5, then
  // 1.25.
  pushBack *= kPushLeftAfterStep;
  // This may cancel the walk along x, so it must come before controlledVelocity is read below.
  if (friendly) StayInBounds();

  const JxInterp* tween = Object().Get<JxInterp>();
  // Something else places the body in these cases, so its own speed is held at zero. A tween's
  // direction takes precedence over the facing of a seat.
  if (tween || fixedOnVehicle) {
    if (tween) {
      face = G::Sign(tween->Diff().x);
    } else if (vehicleSign != 0) {
      face = vehicleSign;
    }
    rigid->velocity = {};
    return;
  }

  // The ground carries walkers back, and the wind presses a rider against the tailgate.
  const Vec2 scroll(Truck::instance ? -Truck::instance->cruise : 0, 0);
  // Taking off the present velocity makes the body reach the wanted sum in one step. With a walk
  // of 3, a push of -5, no scroll and a present speed of 1, the change is -3 and the speed becomes
  // -2. The limit on each axis can spread a bigger change over several steps.
  const Vec2 change = controlledVelocity + pushBack + scroll - rigid->velocity;
  G::AddForce(*rigid, G::MaxAbs(change.x, kGreatestVelocityChange), G::MaxAbs(change.y, kGreatestVelocityChange),
              ForceMode::VelocityChange);
}

void Creature::OnDestroyNow() {
  Animation::OnDestroyNow();
  all.Remove(this);
  CancelAllCalls();
  // The shadow is a separate object, so it would stay behind if it were not removed here.
  G::SafeDestroyObject(shadow);
}

const MethodTable& Creature::Methods() const {
  // Built once and chained to the parent's table. A subclass chains its own to this one, as Enemy
  // does.
  static const MethodTable table(Animation::Methods(),
                                 {{"MakeImmune", &Creature::MakeImmune}, {"Die", &Creature::Die}});
  return table;
}

Creature* Creature::NewTarget() {
  const auto isFoe = [this](const Creature& other) { return other.friendly != friendly && other.IsAlive(); };
  int foes = 0;
  for (const Creature& other : all) foes += isFoe(other);
  if (foes == 0) return nullptr;

  // The first pass counted the foes, and this picks one of them with equal chance. With three foes
  // and a draw of 1, the first lowers the count to 0, the second is taken, and the count then goes
  // below 0, so the third cannot replace it.
  int toSkip = G::RandomInt(0, foes - 1);
  for (Creature& other : all) {
    if (isFoe(other) && toSkip-- == 0) target = &other;
  }
  return target;
}

Vec3 Creature::Top() const { return G::SetY(Object().position, HeightPosByPerc(1)); }

Vec3 Creature::Center() const { return G::SetY(Object().position, HeightPosByPerc(0.5f)); }

float Creature::HeightPosByPerc(float perc) const {
  // The object's position is at the feet. With feet at -2, a box 1.8 high and a scale of 0.5, the
  // top is at -1.1.
  return Object().position.y + box_->size.y * perc * Object().scale.y;
}

Vec2 Creature::SpotOnSide(float side) const {
  const float angle = G::RandomRange(-kSideSpotFan, kSideSpotFan);
  // Only the x part is scaled by `side`, whose sign picks left or right. The spot lies between
  // 0.64 and 1 times `side` away along x, and up to 0.77 units above or below.
  return Vec2(Object().position) + Vec2(std::cos(angle) * side, std::sin(angle));
}

void Creature::FaceObject(const SceneObject& object) { face = G::Sign(object.position.x - Object().position.x); }

bool Creature::OnScreenX() const {
  return std::abs(game->maincam->Object().position.x - Object().position.x) <= G::screen_ex;
}

Vec3 Creature::LocalPosition() const {
  const SceneObject* ride = Object().Parent();
  return ride ? ride->position : Object().position;
}

void Creature::StopAnimations() {
  if (!skelAnim) return;
  for (int track = 0; track < Skeleton::kTracks; ++track) {
    if (TrackEntry* entry = skelAnim->Current(track)) entry->timeScale = 0;
  }
  skelAnim->ClearTracks();
}

void Creature::PushBack(Vec2 direction) {
  pushBack += direction;
  // The limit is on the sum, not on each push: 20 and 10 the same way give 25. The direction is
  // kept.
  if (glm::length(pushBack) > kStrongestPush) pushBack = Normalized(pushBack) * kStrongestPush;
}

bool Creature::IsDefendingWall() { return Quest::instance && Quest::instance->type->mode == G::QuestMode::DefendWall; }

// The shadow is no child, so that it does not scale, mirror or turn with the body.
void Creature::CreateShadow() {
  G::SafeDestroyObject(shadow);
  SceneObject& object = G::CreateSpriteObject("things1/shadow1");
  object.name = "shadow";
  object.layer = Object().layer;
  object.scale = {kShadowScale, kShadowScale, 1};
  shadow = object.Get<SpriteRenderer>();
  shadow->color = kShadowColor;

  auto& follow = object.Add<JxFollowObject>();
  follow.target = &Object();
  follow.lockz = true;
  follow.locked_z = kShadowDepth;
  PlaceShadow();
}

void Creature::PlaceShadow() {
  if (!shadow) return;
  auto& follow = shadow->Object().Require<JxFollowObject>();
  follow.offset.y = ShadowHeight() + kShadowLift;
  // Run by hand, so that the shadow is in place at once and does not wait for the next late frame.
  follow.OnLateFrame();
}

void Creature::PlayPain(float timeScale) {
  SetAnim(trackIndex_pain, G::RandomInt(1, 2) == 1 ? "pain1" : "pain2", false, timeScale);
}

void Creature::StayInBounds() {
  if (Quest::instance && Quest::instance->containHumansInPanel && game->objForCamToFocusOn) {
    const float middle = game->objForCamToFocusOn->position.x;
    const float halfWidth = kPanelHalfWidth * G::screen_width;
    // With a view 10 wide, the panel reaches 4.7 to each side of the focus. The camera's band
    // below is a separate limit, and both can apply in one step.
    StayBetween(middle - halfWidth, middle + halfWidth);
  }
  if (game->camRestrictHumans) StayBetween(game->camRestrict_x0 + kBandMargin, game->camRestrict_x1 - kBandMargin);
}

void Creature::StayBetween(float left, float right) {
  const float x = Object().position.x;
  // Being outside is not enough: the creature must also be heading further out. One that is
  // already outside can therefore still walk back in.
  const bool leaving = (controlledVelocity.x > 0 && x > right) || (controlledVelocity.x < 0 && x < left);
  if (!leaving) return;
  // The push points inwards and takes its sign from the walk, so it must come before the walk is
  // zeroed.
  G::AddForce(*rigid, controlledVelocity.x > 0 ? -1 : 1, 0);
  controlledVelocity.x = 0;
}
