// A medkit looks for someone to heal.
#include "actors/pickup.h"

#include "actors/cues.h"
#include "actors/human.h"

namespace {

constexpr float kCheckInterval = 0.2f;

}  // namespace

void Pickup::OnFrame() {
  if (nextCheck >= Time::Now()) return;
  nextCheck = Time::Now() + kCheckInterval;

  const Vec2 here(Object().position);
  Human* lastInReach = nullptr;
  for (Human& human : Human::all) {
    // Squared distances save a root: an r2 of 1.5625 is a reach of 1.25. With several humans in
    // reach, the last in Human::all is kept, not the nearest.
    if (human.IsAlive() && LengthSquared(Vec2(human.Object().WorldPosition()) - here) < type->r2) lastInReach = &human;
  }
  if (!lastInReach || type != &type_medkit || !lastInReach->CanHeal()) return;
  PlaySound(&JxAudio::heal1);
  ShowEffect(type->peff, here);
  lastInReach->Heal(1);
  G::SafeDestroy(Object());
}
