// Finds a number by name, and moves it.
#include "toolkit/jx_terp.h"

#include <fmt/core.h>

#include <stdexcept>

namespace {

// Each frame a tween writes an eased value into a float that it looks up by name on every access,
// so it holds no pointer to the number between frames. Apply reads the current value first, so an
// unknown name throws before a tween is added or changed. It then fills a running or new tween,
// which OnFrame plays once the delay is over.
float& NamedFloat(Component& component, std::string_view name) {
  auto* floats = dynamic_cast<NamedFloats*>(&component);
  float* value = floats ? floats->FindFloat(name) : nullptr;
  if (!value) throw std::invalid_argument(fmt::format("{} has no number \"{}\"", component.TypeName(), name));
  return *value;
}

JxTerp& TweenOf(SceneObject& obj, std::string_view floatName) {
  for (JxTerp* running : obj.GetAll<JxTerp>()) {
    if (!running->beingDestroyed && running->floatName == floatName) return *running;
  }
  return obj.Add<JxTerp>();
}

}  // namespace

JxTerp& JxTerp::Apply(Component& component, std::string_view floatName, float newValue, float dur,
                      Easing::Func easingFunc, float delay) {
  const float current = NamedFloat(component, floatName);
  JxTerp& terp = TweenOf(component.Object(), floatName);
  terp.other = &component;
  terp.floatName = floatName;
  terp.x0 = current;
  terp.x1 = terp.newValue = newValue;
  terp.t = 0;
  // A duration of 0 or less is raised to kTiny, which avoids a division by zero. A duration of 2
  // gives 0.5.
  terp.td = 1 / std::max(dur, kTiny);
  terp.nextBegin = Time::Now() + delay;
  terp.easingFunc = easingFunc;
  return terp;
}

float JxTerp::GetValue() const { return NamedFloat(*other, floatName); }

void JxTerp::SetValue(float f) { NamedFloat(*other, floatName) = f; }

void JxTerp::OnFrame() {
  if (!other) {
    G::SafeDestroy(this);
    return;
  }
  if (Time::Now() <= nextBegin) return;

  t += Time::Delta() * td;
  if (t > 1) {
    t = 1;
    // The write below still happens in this frame, so the number ends on the curve's value for t =
    // 1.
    G::SafeDestroy(this);
  }
  SetValue(ClampedLerp(x0, x1, easingFunc(t)));
}
