// Eases one named number of another component to a new value, then removes itself.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/comp.h"
#include "toolkit/easing.h"

// A second base class for a component whose numbers JxTerp may move.
class NamedFloats {
 public:
  virtual ~NamedFloats() = default;

  // Null for a name that it does not have.
  virtual float* FindFloat(std::string_view name) = 0;
};

class JxTerp : public Comp {
 public:
  // Takes over from a running tween of that name on the same object. Throws if the component has no such number.
  static JxTerp& Apply(Component& component, std::string_view floatName, float newValue, float dur,
                       Easing::Func easingFunc, float delay = 0);

  Ref<Component> other;
  std::string floatName;
  float newValue = 0;
  float x0 = 0;
  float x1 = 0;
  float t = 0;
  float td = 0;  // progress a second
  float nextBegin = -1;
  Easing::Func easingFunc = Easing::Linear;

  float GetValue() const;
  void SetValue(float f);

  void OnFrame() override;
};
