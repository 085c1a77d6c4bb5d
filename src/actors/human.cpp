// A human's making and its frame.
#include "actors/human.h"

#include "actors/cues.h"
#include "actors/model_attachment.h"  // IWYU pragma: keep (destroyed through its Ref)
#include "actors/player.h"
#include "actors/truck.h"
#include "definitions/guns.h"
#include "definitions/skins.h"
#include "engine/particles/particle_system.h"
#include "toolkit/followers.h"
#include "toolkit/multi_line_text.h"
#include "toolkit/random_draws.h"

namespace {

constexpr float kFootRadius = 0.2f;
constexpr float kChestHeight = 1.4f;

// The share of its speed that is left to a human who aims a sniper rifle or fires a gatling.
constexpr float kBraced = 0.3f;

}  // namespace

// The list is a snapshot, so a death or a removal from the registry does not upset a caller's loop
// over it. The pointers own nothing and are good only while the humans exist.
std::vector<Human*> Human::alives() {
  std::vector<Human*> living;
  for (Human& human : all) {
    if (human.IsAlive()) living.push_back(&human);
  }
  return living;
}

// The first match by tempname is only kept in reserve while the search goes on, so an object name
// further down the registry still wins. Gives null if neither matches.
Human* Human::FindByName(std::string_view name) {
  Human* byTempName = nullptr;
  for (Human& human : all) {
    if (human.Object().name == name) return &human;
    if (!byTempName && human.tempname == name) byTempName = &human;
  }
  return byTempName;
}

void Human::OnCreate() {
  Creature::OnCreate();
  all.Add(this);
  friendly = true;
  // The cast works because the object is fully built by now. In a constructor of this class it
  // would give null even for the player.
  isplayer = dynamic_cast<Player*>(this) != nullptr;
  RecalcLife();
  RecalcRunSpeed();
}

void Human::OnFirstFrame() {
  Creature::OnFirstFrame();
  // Up to a tenth slower or faster than usual, so that two humans who start alike drift apart.
  StartIdle(G::RandomRange(0.9f, 1.1f));
  UpdateUI();
}

// Streams, the attack clock, ammunition and the display go on after death. Blades, steering and
// legs stop at the check for life.
void Human::OnFrame() {
  Creature::OnFrame();
  UpdateStreams();
  // Also ends the blade's checks when an attack was cut off before its ev_meleeEnd. The clock runs
  // only between attacks, and PlayAttack reads it to tell whether a combo goes on.
  if (!IsAttackAnim()) {
    checkingMeleeCollision = false;
    timeNotAttacking += Time::Delta();
  }
  if (isplayer) {
    RefillAmmo();
    UpdateUI();
  }
  if (!IsAlive()) return;
  if (checkingMeleeCollision) checkMeleeAll();
  if (runningToDest) Steer();
  AnimateLegs();
}

// Builds the scale from scratch each frame, so a change written to it elsewhere does not last.
// With 0.8, a skin of 1.5 and a face of -1 it comes to -1.2 across and 1.2 up.
void Human::OnLateFrame() {
  Vec2 size = Vec2(scale0) * (skin ? skin->scale : 1);
  size.x *= static_cast<float>(face);
  // A child takes on its parent's scale, so that is divided out: on a vehicle of scale 2, 1.2
  // becomes 0.6 and shows as 1.2 again. The parent is checked too, since having a vehicle does not
  // by itself make the human its child.
  if (vehicle && Object().Parent() == &vehicle->Object()) size /= vehicle->Object().scale.y;
  Object().scale = {size, 1};
}

// All changes to the velocity come before the step of Creature, to which they are handed on. The
// two slowdowns are separate checks, and if both held they would multiply to 0.09.
void Human::OnPhysicsStep() {
  if (IsAnim("shoot4")) controlledVelocity *= kBraced;
  if (shooting && gunType == &G::gun_gatling) controlledVelocity *= kBraced;

  // An ally holds on to the middle of the bed, or would stand at the tailgate too and be hidden by the player.
  if (const Truck* truck = Truck::instance; truck && mountedOnTruck && !isplayer) {
    // Replaces the velocity outright, whatever was asked for before.
    controlledVelocity = truck->rigid->velocity + Vec2(truck->cruise, 0);
  }
  Creature::OnPhysicsStep();
}

void Human::OnDestroyNow() {
  Creature::OnDestroyNow();
  all.Remove(this);
  // CreateAttachment hangs its pictures under the scene controller, so such a picture would not go
  // along with the human.
  G::SafeDestroyObject(gunAttach);
}

// Built once, on the first call, on top of the table of Creature. Methods are found here by their
// text, so the compiler does not notice when a caller's spelling and an entry part ways.
const MethodTable& Human::Methods() const {
  static const MethodTable table(Creature::Methods(), {
                                                          {"LandedOnScooter", &Human::LandedOnScooter},
                                                          {"LandedOnVehicle", &Human::LandedOnVehicle},
                                                          {"TossToHuman", &Human::TossToHuman},
                                                          {"ev_allowNextAttack", &Human::ev_allowNextAttack},
                                                          {"ev_fire", &Human::ev_fire},
                                                          {"ev_fireready", &Human::ev_fireready},
                                                          {"ev_footstep", &Human::ev_footstep},
                                                          {"ev_jumpedup", &Human::ev_jumpedup},
                                                          {"ev_meleeBegin", &Human::ev_meleeBegin},
                                                          {"ev_meleeEnd", &Human::ev_meleeEnd},
                                                          {"ev_meleePush", &Human::ev_meleePush},
                                                          {"ev_meleeSwing", &Human::ev_meleeSwing},
                                                          {"ev_toss", &Human::ev_toss},
                                                          {"ev_tossBegin", &Human::ev_tossBegin},
                                                          {"ev_tossGrenade", &Human::ev_tossGrenade},
                                                          {"ev_tossingGrenade", &Human::ev_tossingGrenade},
                                                      });
  return table;
}

void Human::Spasm() { SetAnim(trackIndex_special, "spasm", false); }

void Human::SparkleQuick() {
  ParticleSystem* sparkles = ShowEffect("peffs/RingAndSparkles", Vec2(Object().position) + Vec2(0, kChestHeight));
  // The effect takes the human's present layer, which ChangeLayer may have moved from the usual
  // one.
  G::SetLayer_r(sparkles->Object(), Object().layer);
}

MultiLineText& Human::CreateLabel(std::string words, float size, Vec2 offset) {
  MultiLineText& label = MultiLineText::Create();
  label.text = std::move(words);
  label.lineSize *= size;
  label.Shadow();
  label.Apply();
  Tether(label.Object(), offset);
  return label;
}

// The follower is not made a child, or it would take on the human's scale, and a label would read
// backwards whenever the human faces left.
void Human::Tether(SceneObject& follower, Vec2 offset) {
  G::SetLayer_r(follower, G::layer_noeffectsworld);
  auto& follow = follower.Add<JxFollowObject>();
  follow.target = &Object();
  follow.offset = {offset, 0};
}

float Human::ShadowHeight() const { return skin ? skin->shadowy : 0; }

// Needs the rigid body to exist already. The circle keeps its default place at the object's
// origin, which is where the feet are.
void Human::AddFeet(float mass) {
  circ = &Object().Add<CircleCollider>();
  circ->radius = kFootRadius;
  rigid->mass = mass;
}

// From a random moment, so that a crowd does not breathe in step.
void Human::StartIdle(float timeScale) {
  SetAnim(trackIndex_idleWalk, idleAnimName, true, timeScale);
  RandomizeTrackTime(trackIndex_idleWalk);
}
