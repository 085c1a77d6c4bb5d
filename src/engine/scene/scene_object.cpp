// The hierarchy, placement and activation of scene objects.
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace {

// Under a parent that is scaled to nothing, any scale looks the same.
float ScaleWithin(float world, float parent) { return std::abs(parent) > kTiny ? world / parent : world; }

}  // namespace

SceneObject& SceneObject::Create(std::string name) {
  SceneObject& object = *Scene::Current().objects_.emplace_back(std::make_unique<SceneObject>());
  object.name = std::move(name);
  return object;
}

// Prefers the oldest object that is active in the hierarchy, then the oldest inactive one, and
// gives null when the name is not found.
SceneObject* SceneObject::Find(std::string_view name) {
  SceneObject* inactive = nullptr;
  for (const auto& object : Scene::Current().objects_) {
    if (object->name != name) continue;
    if (object->activeInHierarchy_) return object.get();
    if (!inactive) inactive = object.get();
  }
  return inactive;
}

// Only queues the object, which stays linked and usable until the scene runs its destroys.
void SceneObject::Destroy() { Scene::Current().doomedObjects_.emplace_back(this); }

// Worked out up the chain of parents on each call and not stored, so moving a parent shows in its
// children at once.
Affine SceneObject::WorldFrame() const {
  const Affine local = Affine::From(position, angle, scale);
  return parent_ ? parent_->WorldFrame() * local : local;
}

Vec3 SceneObject::WorldPosition() const { return parent_ ? parent_->WorldFrame().Point(position) : position; }

void SceneObject::SetWorldPosition(Vec3 world) { position = parent_ ? parent_->WorldFrame().LocalPoint(world) : world; }

float SceneObject::WorldAngle() const { return parent_ ? parent_->WorldAngle() + angle : angle; }

// The inverse of WorldAngle, which adds up the angles of the chain: 75 degrees under a parent at
// 45 is stored as 30.
void SceneObject::SetWorldAngle(float degrees) { angle = parent_ ? degrees - parent_->WorldAngle() : degrees; }

Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * scale : scale; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == parent_) return;
  // Looks for this object among the new parent and its ancestors. A loop would make WorldFrame and
  // the other walks up the chain endless.
  for (const SceneObject* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(fmt::format("\"{}\" cannot be put below itself", name));
  }
  // Read before Unlink, since these values are worked out through the old parent.
  const Vec3 worldPosition = WorldPosition();
  const float worldAngle = WorldAngle();
  const Vec3 worldScale = WorldScale();

  Unlink();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);

  if (keep == Keep::World) {
    SetWorldPosition(worldPosition);
    SetWorldAngle(worldAngle);
    const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
    // A world scale of 6 under a parent scaled by 2 becomes a local 3.
    for (int axis = 0; axis < 3; ++axis) scale[axis] = ScaleWithin(worldScale[axis], outer[axis]);
  }
  // Passes the object's own flag again, so that activeInHierarchy_ follows the new parent and the
  // components are refreshed if it changed.
  SetActive(active_);
}

// Cuts both directions of the link but leaves placement and activation as they were; SetParent
// settles those afterwards.
void SceneObject::Unlink() {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
}

// Follows a path such as "arm/hand" one name at a time. Only the first child that bears a name is
// searched further, so a second "arm" that holds the "hand" is not tried.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) const {
  SceneObject* child = FindChild(path);
  if (!child) throw std::logic_error(fmt::format("\"{}\" has no child \"{}\"", name, path));
  return *child;
}

void SceneObject::SetActive(bool active) {
  const bool was = activeInHierarchy_;
  active_ = active;
  // Settles the flags of the whole subtree before the first refresh, so a hook never sees it half
  // switched.
  MarkActivation();
  if (activeInHierarchy_ != was) RefreshComponents();
}

void SceneObject::MarkActivation() {
  const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
  // An unchanged result cannot affect the children, so the walk stops here. This is the case when
  // a child is switched on below an inactive parent.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (SceneObject* child : children_) child->MarkActivation();
}

void SceneObject::RefreshComponents() {
  // Hooks may add children and components, which have been refreshed by then.
  for (SceneObject* child : std::vector(children_)) child->RefreshComponents();
  // An index stays valid when a hook adds a component and components_ moves its storage; an
  // iterator would not.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) components_[i]->Refresh();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // found_ has to be emptied whenever components_ changes, as DropFinishedComponents does too.
  found_.clear();
  if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviours_.push_back(behaviour);
  components_.push_back(std::move(component));
}

void SceneObject::DropFinishedComponents() {
  const auto finished = [](const auto& component) { return component->finished_; };
  // behaviours_ holds plain pointers to what components_ owns, so it is filtered first. The other
  // order would read finished_ from freed components.
  std::erase_if(behaviours_, finished);
  std::erase_if(components_, finished);
  found_.clear();
}

// The match is a dynamic_cast, so the name of a base class also finds derived components, and the
// first one attached wins. A name that was never registered throws instead of giving null.
Component* SceneObject::GetByTypeName(std::string_view typeName) const {
  const ComponentType& type = ComponentType::Named(typeName);
  for (const auto& component : components_) {
    if (type.matches(*component)) return component.get();
  }
  return nullptr;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("\"{}\" has no {}", name, NameOf(type)));
}
