// A layer of scenery that repeats without end, and passes at its own pace.
#pragma once

#include <vector>

#include "toolkit/comp.h"

// The object's children are the pieces. Each is kept within half a loop of the camera.
class Background : public Comp {
 public:
  // Shifts every layer, which is how the world passes a vehicle that stands still.
  static inline float offsetAllX = 0;

  float loopx = 0;        // where the leftmost piece comes round again
  float scrollScale = 1;  // 1 is fixed in the world, and 0 on the screen
  float offsetx = 0;

  void Load(Fields& fields) override;  // the three by name
  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  struct Obj {
    Ref<SceneObject> trans;
    float x0 = 0;
  };

  std::vector<Obj> objs;
  float diffx = 0;  // the length of the loop
};
