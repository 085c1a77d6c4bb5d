// The draw-order rule of the world.
#include "toolkit/depth.h"

#include "engine/scene/fields.h"

namespace {

constexpr float kBaseY = 6;
constexpr float kSpanY = 12;
constexpr float kInterval = 0.1f;

}  // namespace

void Depth::Compute() {
  // A changed `bias` or y therefore shows in z only at the next working-out.
  if (Time::Now() <= nextBias) return;
  Vec3& position = Object().position;
  // With the defaults, y = 0 gives 20 * -6 / 12 - 3 = -13, and y = 12 gives 7.
  position.z = add * (position.y - kBaseY) / kSpanY + baseDepthZ + bias;
  nextBias = Time::Now() + kInterval;
}

void Depth::Load(Fields& fields) {
  fields.Read("baseDepthZ", baseDepthZ);
  fields.Read("bias", bias);
  fields.Read("add", add);
}
