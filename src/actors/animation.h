// What every actor does with its skeleton: tracks, tints, events and the fade after death.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton.h"
#include "toolkit/comp.h"

class Animation : public Comp {
 public:
  static constexpr int trackIndex_idleWalk = 0;
  static constexpr int trackIndex_attack = 1;
  static constexpr int trackIndex_pain = 2;
  static constexpr int trackIndex_special = 3;

  Ref<Skeleton> skelAnim;
  Color matBlock_add = Color::Clear();
  Color matBlock_color;
  float redPainTint = 0;
  float poisonTint = 0;
  std::string runAnimName = "run";
  std::string idleAnimName = "idle";
  std::string idleAnim = "idle";  // what DoAnimThenIdle returns to
  float fadeT = 0;
  bool fading = false;
  float nextFade = 0;

  void OnCreate() override;
  void OnFrame() override;

  // An empty name plays nothing and gives null.
  std::shared_ptr<TrackEntry> SetAnim(int index, std::string_view name, bool loop, float timeScale = 1);
  // Takes over as the track's present animation completes.
  std::shared_ptr<TrackEntry> AddAnim(int index, std::string_view name, bool loop, float timeScale = 1);
  void DoAnimThenIdle(std::string_view anim, float timeScale = 1);
  void StopAnim(int index);
  void RandomizeTrackTime(int track);

  bool IsIdleAnim() const;
  bool IsRunAnim() const;
  bool IsAttackAnim() const;
  bool IsAnim(std::string_view name) const;

  void SetAttachmentIfAvailable(std::string_view slot, std::string_view attachment);

  // The actor turns invisible and stays in the scene, for whatever clears it away.
  void FadeOutAndDestroy(float delay);

  // An event is the name of one of the actor's methods.
  void HandleSkeletonEvent(std::string_view event);
  void ApplyMaterialBlock();

 protected:
  Vec3 WorldPositionOf(const Bone& bone) const;
  // Throws when the figure has no such bone.
  Vec3 WorldPositionOf(std::string_view boneName) const;

 private:
  bool TrackStartsWith(int track, std::string_view prefix) const;
  void ClearFinishedTracks();
  void UpdateTint();
};
