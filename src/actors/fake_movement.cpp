// Scrolls a thing with the ground.
#include "actors/fake_movement.h"

#include "actors/scooter.h"
#include "actors/truck.h"

void FakeMovement::OnFrame() {
  if (Truck::instance) Object().position.x -= Truck::instance->cruise * Time::Delta();
  if (Scooter::instance) Object().position.x -= Scooter::instance->cruise * Time::Delta();
}
