// The weapons that spray particles for as long as their button is held.
#include "actors/cues.h"
#include "actors/human.h"
#include "actors/peff_proj.h"
#include "definitions/guns.h"
#include "engine/particles/particle_system.h"

namespace {

constexpr float kPauseBetweenBubbleBursts = 0.4f;

}  // namespace

void Human::StopShoot(const G::GunType& weapon, Vec3 /*pos*/) {
  shooting = false;
  StopSound(bubblerLoop);
  // Only `loop` is cleared here. Emission itself stops in UpdateStreams, once `shooting` is false.
  if (&weapon == &G::gun_bubbler) LetBubblesRunOut();
}

void Human::LetBubblesRunOut() {
  for (ParticleSystem* stream : {peffBubblerLeft.Get(), peffBubblerRight.Get()}) {
    if (stream) stream->loop = false;
  }
}

void Human::SprayBubbles() {
  // A set bubblerLoop means that the spray is already sounding, so the opening burst belongs to
  // the start of a hold. Quick taps within 0.4 s of the last burst get the loop alone.
  if (!bubblerLoop) {
    if (nextBubblerSound < Time::Now()) {
      PlaySound(&JxAudio::bubbler3);
      nextBubblerSound = Time::Now() + kPauseBetweenBubbleBursts;
    }
    bubblerLoop = LoopSound(&JxAudio::bubbler1);
  }
  KeepBubbling(peffBubblerLeft, -1);
  KeepBubbling(peffBubblerRight, 1);
}

// Each side has its own stream, so that bubbles in the air keep their way when the human turns.
void Human::KeepBubbling(Ref<ParticleSystem>& stream, int side) {
  // A stream is built at its first use and takes its damage then; later calls reuse it.
  if (!stream) {
    stream = ShowEffect("peffs/bubbler", {});
    stream->Object().Require<PeffProj>().damage = GunDamage();
    // Side -1 mirrors the effect, so a sideways velocity of 3 becomes -3.
    stream->velocity.x *= static_cast<float>(side);
  }
  stream->loop = true;
  if (!stream->IsPlaying()) stream->Play();
  // Both streams are moved to the muzzle, but only the one on the side faced emits.
  Aim(stream, face == side);
}

void Human::SprayFlames() {
  // The flames are built once and kept. From then on UpdateStreams turns them on and off.
  if (peffFlamethrower) return;
  SceneObject& flames = Instantiate("peffs/Flamethrower");
  flames.Add<PeffProj>().damage = GunDamage();
  peffFlamethrower = &flames.Require<ParticleSystem>();
  // The first child with a particle system fills child1, and every child after it writes child2,
  // so a third would replace the second.
  for (const SceneObject* child : flames.Children()) {
    (peffFlamethrowerChild1 ? peffFlamethrowerChild2 : peffFlamethrowerChild1) = child->Get<ParticleSystem>();
  }
  for (ParticleSystem* system : FlameSystems()) {
    if (!system) continue;
    // The systems loop from the start but emit nothing until UpdateStreams finds the weapon in
    // use.
    system->emitting = false;
    system->loop = true;
  }
}

void Human::UpdateStreams() {
  const bool bubbling = shooting && gunType == &G::gun_bubbler;
  // Neither stream emits when the human is not shooting or holds another gun, yet both still
  // follow the muzzle.
  Aim(peffBubblerLeft, bubbling && face < 0);
  Aim(peffBubblerRight, bubbling && face > 0);
  if (!peffFlamethrower) return;

  const bool burning = shooting && gunType == &G::gun_flamethrower;
  for (ParticleSystem* system : FlameSystems()) {
    if (!system) continue;
    system->emitting = burning;
    system->direction = face > 0 ? 0 : 180;
  }
  // The flames that hurt wait until the effect has settled on the muzzle.
  Aim(peffFlamethrower, burning && peffFlamethrower_frames > 1);
  // This counts calls whether or not the flames burn, so the wait above follows their creation and
  // is not repeated at each press of the button.
  ++peffFlamethrower_frames;
}

void Human::Aim(ParticleSystem* stream, bool emitting) const {
  if (!stream) return;
  stream->emitting = emitting;
  stream->Object().position = MuzzlePos(0);
}

// Entries may be null, so callers check each one.
std::array<ParticleSystem*, 3> Human::FlameSystems() const {
  return {peffFlamethrower, peffFlamethrowerChild1, peffFlamethrowerChild2};
}
