// The object helpers of G, and the second half of the way in which a Comp is destroyed.
#include "toolkit/objects.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "toolkit/comp.h"

namespace G {
namespace {

// These helpers build objects, destroy them and change their looks, place or motion. The new
// object gets its parent first and its position is cleared afterwards, so that zero means the
// parent's origin. Every SafeDestroy form ends in the one for an object or the one for a
// component, where OnDestroyNow comes before Destroy, so a Comp can still use its object while it
// cleans up.
SceneObject& CreateAtOriginOf(SceneObject* parent) {
  SceneObject& obj = SceneObject::Create();
  obj.SetParent(parent);
  obj.position = {};
  return obj;
}

}  // namespace

SceneObject& CreateSpriteObject(const Sprite* sprite, SceneObject* parent) {
  SceneObject& obj = CreateAtOriginOf(parent);
  obj.Add<SpriteRenderer>().sprite = sprite;
  return obj;
}

// Without such an asset the object is still created, with a null sprite.
SceneObject& CreateSpriteObject(std::string_view asset, SceneObject* parent) {
  return CreateSpriteObject(LoadResource<Sprite>(asset), parent);
}

SceneObject& CreateImageObject(std::string_view asset, SceneObject* parent) {
  SceneObject& obj = CreateAtOriginOf(parent);
  auto& image = obj.Add<Image>();
  image.sprite = LoadResource<Sprite>(asset);
  if (image.sprite) image.SetNativeSize();
  return obj;
}

void SafeDestroy(SceneObject& obj) {
  // Components on child objects do not get this call, so an owner whose children need it must
  // destroy them itself.
  for (Comp* comp : obj.GetAll<Comp>()) comp->OnDestroyNow();
  obj.Destroy();
}

void SafeDestroy(SceneObject* obj) {
  if (obj) SafeDestroy(*obj);
}

void SafeDestroy(Component& component) {
  // A component that is not a Comp has no OnDestroyNow and goes straight to Destroy.
  if (auto* comp = dynamic_cast<Comp*>(&component)) comp->OnDestroyNow();
  component.Destroy();
}

void SafeDestroy(Component* component) {
  if (component) SafeDestroy(*component);
}

void SafeDestroyObject(Component& component) { SafeDestroy(component.Object()); }

void SafeDestroyObject(Component* component) {
  if (component) SafeDestroyObject(*component);
}

bool IsBeingDestroyed(const Component& component) {
  // For a component that is not a Comp the answer is false, even if it has been told to go.
  const auto* comp = dynamic_cast<const Comp*>(&component);
  return comp && comp->beingDestroyed;
}

void SetLayer_r(SceneObject& obj, int layer) {
  obj.layer = layer;
  for (SceneObject* child : obj.Children()) SetLayer_r(*child, layer);
}

void SetSpriteColor(SceneObject& obj, Color color, bool children) {
  // An object without a renderer is passed over, but its children can still be coloured.
  if (auto* renderer = obj.Get<SpriteRenderer>()) renderer->color = color;
  if (!children) return;
  for (SceneObject* child : obj.Children()) SetSpriteColor(*child, color, true);
}

void MoveTo(SceneObject& obj, const SceneObject& other, Vec3 offset) {
  // With the parent at x = 5 and the other at x = 7, the position becomes 2. Without a parent it
  // counts from the world's origin.
  const Vec3 origin = obj.Parent() ? obj.Parent()->WorldPosition() : Vec3();
  obj.position = other.WorldPosition() - origin + offset;
}

void FourShadows(SceneObject& obj) {
  constexpr Color kShade{0.13f, 0.13f, 0.13f, 1};
  constexpr float kReach = 0.04f;

  std::vector<TextShadow>& shadows = obj.Require<Text>().shadows;
  // Makes a second call harmless: the shadows are not doubled.
  if (!shadows.empty()) return;
  for (const Vec2& way : {Vec2(1, 1), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1)})
    shadows.push_back({kShade, way * kReach});
}

void ReplaceColorOverTime(ParticleSystem& peff, Color newColor) {
  for (ColorKey& key : peff.colorOverLife) key.color = newColor.WithAlpha(key.color.a);
}

void AddForce(RigidBody& body, Vec2 force, ForceMode mode) {
  // Each mode becomes a force that acts for one physics step. If the step were 0.02, a velocity
  // change of 3 on a mass of 2 would need 3 * 2 / 0.02 = 300.
  switch (mode) {
    case ForceMode::Force: body.AddForce(force); break;
    case ForceMode::Impulse: body.AddForce(force / Time::kPhysicsStep); break;
    case ForceMode::VelocityChange: body.AddForce(force * body.mass / Time::kPhysicsStep); break;
    case ForceMode::Acceleration: body.AddForce(force * body.mass); break;
  }
}

void AddForce(RigidBody& body, float x, float y, ForceMode mode) { AddForce(body, {x, y}, mode); }

}  // namespace G
