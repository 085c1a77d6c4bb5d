// A fixture for the toolkit's components, and a check for the vectors that they work out.
#pragma once

#include <gmock/gmock.h>

#include "app/component_table.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class ToolkitTest : public EngineTest {
 protected:
  ToolkitTest() {
    RegisterGameComponents();
    // Until a frame has run, the clock reads 0 and the frame has no length.
    Step();
  }

  static SceneObject& ObjectAt(Vec3 position, SceneObject* parent = nullptr) {
    SceneObject& obj = SceneObject::Create();
    obj.SetParent(parent, Keep::Local);
    obj.position = position;
    return obj;
  }

  Ref<SceneObject> obj = &SceneObject::Create("subject");
};
