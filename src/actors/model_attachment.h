// Pins a picture, such as a hat or a weapon, to a bone of an actor's skeleton.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/registry.h"
#include "engine/skeleton/skeleton.h"
#include "toolkit/comp.h"

class ModelAttachment : public Comp {
 public:
  static constexpr std::string_view kMaterial = "materials/ModelAttachment";

  static inline Registry<ModelAttachment> all;

  Ref<Skeleton> skelAnim;
  std::string boneName;
  float zoffset = 0;
  const Bone* bone = nullptr;  // only good while `skelAnim` is
  Ref<SceneObject> parentObj;  // lends its scale and its mirroring
  bool destroyed = false;
  int drawOrderIndex = -1;
  float scale = 1;
  float face = 1;
  Vec3 offset{};  // from the bone, for an actor that faces right

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroyNow() override;

  // The picture lies in depth where `slotToMatchZ` is drawn.
  void Attach(Skeleton& skeleton, std::string_view boneToFollow, std::string_view slotToMatchZ, float depthOffset,
              float pictureScale, bool attachToParent = false);

 private:
  void FollowBone();
};
