// Reads the baked table of templates, and builds objects from it.
#include "engine/scene/object_template.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/fields.h"

using Json = nlohmann::ordered_json;

namespace {

// Reads templates.json once and builds scene objects from it as often as asked. Each
// ObjectTemplate reads its placement at once but keeps only pointers to its components' JSON,
// which AddComponent reads afresh for each copy. Build sets up an object, its components and then
// its children, and the caller refreshes the components once the whole tree stands.
struct Library {
  Library() : json(Json::parse(std::ifstream(Assets::Folder() / "templates.json"))) {
    for (const auto& item : json.at("templates").items()) {
      const std::string& path = item.key();
      // Names the object after the last part of the path: "ui/Button" gives "Button". Without a
      // slash, npos + 1 wraps to 0 and the whole path is the name.
      templates.try_emplace(path, path.substr(path.rfind('/') + 1), item.value());
    }
    for (const auto& item : json.at("scene").items()) scene.emplace_back(item.key(), item.value());
  }

  // Declared first, so it is built before the templates that point into it and destroyed after
  // them.
  const Json json;
  Assets::Table<ObjectTemplate> templates;
  std::vector<ObjectTemplate> scene;
};

// The file is read on the first call. If that throws, the next call tries again.
const Library& TheLibrary() {
  static const Library library;
  return library;
}

}  // namespace

const ObjectTemplate* ObjectTemplate::Find(std::string_view path) {
  const auto& templates = TheLibrary().templates;
  const auto found = templates.find(path);
  return found == templates.end() ? nullptr : &found->second;
}

std::vector<std::string> ObjectTemplate::AllPaths() {
  std::vector<std::string> paths;
  for (const auto& entry : TheLibrary().templates) paths.push_back(entry.first);
  return paths;
}

void ObjectTemplate::LoadStartUpScene() {
  std::vector<SceneObject*> roots;
  for (const ObjectTemplate& root : TheLibrary().scene) roots.push_back(&root.Build(nullptr, 0));
  for (SceneObject* root : roots) root->RefreshComponents();
}

ObjectTemplate::ObjectTemplate(std::string name, const Json& description) : name_(std::move(name)) {
  Fields fields(description);
  fields.Read("name", name_);
  fields.Read("layer", layer_);
  fields.Read("active", active_);
  fields.Read("position", position_);
  fields.Read("angle", angle_);
  fields.Read("scale", scale_);
  if (const Json* components = fields.Take("components")) {
    for (const auto& [type, values] : components->items()) {
      // An array adds one component per element, so two elements under one type name give two
      // components of that type.
      if (values.is_array()) {
        for (const Json& one : values) components_.emplace_back(type, &one);
      } else {
        components_.emplace_back(type, &values);
      }
    }
  }
  if (const Json* children = fields.Take("children")) {
    for (const auto& [childName, child] : children->items()) children_.emplace_back(childName, child);
  }
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
  SceneObject& copy = Build(parent, 0);
  copy.RefreshComponents();
  return copy;
}

SceneObject& ObjectTemplate::Build(SceneObject* parent, int inheritedLayer) const {
  SceneObject& object = SceneObject::Create(name_);
  // Parent and active state are settled while the object has no components or children, so a
  // refresh started by SetActive finds nothing to run.
  object.SetParent(parent, Keep::Local);
  object.SetActive(active_);
  // A negative layer takes the inherited one, which is 0 at the top. Below a root with layer 3, a
  // child without a layer gets 3 and hands it on.
  object.layer = layer_ < 0 ? inheritedLayer : layer_;
  object.position = position_;
  object.angle = angle_;
  object.scale = Vec3(scale_, 1);
  for (const auto& [type, values] : components_) {
    // A failure is logged and the remaining components are still added. One that fails while
    // loading has been attached by then and stays on the object.
    try {
      AddComponent(object, type, *values);
    } catch (const std::exception& failure) {
      Log::Error(fmt::format("{} in the template of \"{}\": {}", type, name_, failure.what()));
    }
  }
  for (const ObjectTemplate& child : children_) child.Build(&object, object.layer);
  return object;
}

void ObjectTemplate::AddComponent(SceneObject& object, std::string_view type, const Json& values) {
  const auto make = ComponentType::Named(type).make;
  if (!make) throw std::invalid_argument("the type is abstract");
  // Attached before it loads, so Load can already reach its object. Attach appends, which is why
  // the new component is the last one.
  object.Attach(make());
  Component& component = *object.components_.back();

  Fields fields(values);
  bool enabled = true;
  // Read here for all types, so that no Load has to know the field and RequireAllRead does not
  // reject it.
  fields.Read("enabled", enabled);
  if (!enabled) component.SetEnabled(false);
  component.Load(fields);
  fields.RequireAllRead();
}

SceneObject& Instantiate(std::string_view path, SceneObject* parent) {
  const ObjectTemplate* found = ObjectTemplate::Find(path);
  if (!found) throw std::invalid_argument(fmt::format("there is no template \"{}\"", path));
  return found->Instantiate(parent);
}
