// Keeps a picture on its bone.
#include "actors/model_attachment.h"

#include "engine/render/sprite_renderer.h"
#include "toolkit/numbers.h"

namespace {

// Where a picture waits, out of sight, while it has no bone.
constexpr float kParked = -9999;
// Pictures are drawn for a bone that points straight up, so a bone at 90 degrees leaves them
// unturned.
constexpr float kUprightBone = 90;

}  // namespace

void ModelAttachment::OnCreate() {
  Comp::OnCreate();
  all.Add(this);
}

void ModelAttachment::OnLateFrame() {
  if (destroyed) return;
  // This check comes before any use of `bone`, a raw pointer into the skeleton. Once the skeleton
  // is gone the picture goes too, and `destroyed` keeps that from being asked for twice.
  if (!skelAnim) {
    destroyed = true;
    G::SafeDestroy(Object());
  } else if (bone && parentObj) {
    FollowBone();
  }
}

void ModelAttachment::OnDestroyNow() {
  Comp::OnDestroyNow();
  all.Remove(this);
}

void ModelAttachment::Attach(Skeleton& skeleton, std::string_view boneToFollow, std::string_view slotToMatchZ,
                             float depthOffset, float pictureScale, bool attachToParent) {
  if (auto* picture = Object().Get<SpriteRenderer>()) picture->material = Material::Find(kMaterial);
  skelAnim = &skeleton;
  boneName = boneToFollow;
  zoffset = depthOffset;
  scale = pictureScale;
  bone = skeleton.FindBone(boneName);
  drawOrderIndex = skeleton.DrawOrderOf(slotToMatchZ);
  parentObj = attachToParent ? skeleton.Object().Parent() : &skeleton.Object();
  Object().position = Vec3(kParked);
  // Placing the picture now spares it a frame at the parked spot. If the bone was not found, it
  // stays parked.
  OnLateFrame();
}

void ModelAttachment::FollowBone() {
  const SceneObject& actor = *parentObj;
  face = static_cast<float>(G::Sign(actor.scale.x));
  const Vec3 joint = actor.WorldFrame().Point(Vec3(bone->FigurePosition(), 0));
  const float slotDepth = skelAnim->zSpacing * static_cast<float>(drawOrderIndex) * actor.scale.z;

  SceneObject& picture = Object();
  picture.scale = actor.scale * scale;
  // Mirroring reverses the turn: a bone at 120 degrees gives 30 facing right and -30 facing left.
  picture.angle = face * (bone->FigureAngle() - kUprightBone);
  // The offset is mirrored and turned with the picture but not scaled by the actor, so callers
  // give it already scaled.
  picture.position = joint + Vec3(Rotated({offset.x * face, offset.y}, Radians(picture.angle)), slotDepth + zoffset);
}
