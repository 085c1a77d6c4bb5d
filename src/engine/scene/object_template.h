// Ready-made objects, copied into the scene by resource path.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"

class ObjectTemplate {
 public:
  // Null when there is none at that path.
  static const ObjectTemplate* Find(std::string_view path);
  static std::vector<std::string> AllPaths();

  // Builds the objects that exist at start-up. All are built before the first creation hook runs.
  static void LoadStartUpScene();

  // `description` must outlive the template.
  ObjectTemplate(std::string name, const nlohmann::ordered_json& description);

  // The copy keeps the template's placement within `parent`. Its creation hooks have run on return.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

 private:
  SceneObject& Build(SceneObject* parent, int inheritedLayer) const;
  static void AddComponent(SceneObject& object, std::string_view type, const nlohmann::ordered_json& values);

  std::string name_;
  int layer_ = -1;  // the parent's
  bool active_ = true;
  Vec3 position_;
  float angle_ = 0;
  Vec2 scale_{1, 1};
  std::vector<std::pair<std::string, const nlohmann::ordered_json*>> components_;
  std::vector<ObjectTemplate> children_;
};

// Copies the template at `path`, and throws when there is none.
SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr);
