// An actor's tracks and tints.
#include "actors/animation.h"

#include <cctype>
#include <stdexcept>

#include "toolkit/numbers.h"
#include "toolkit/random_draws.h"

namespace {

// Per second, so a full tint of 1 is gone after a quarter of a second.
constexpr float kPainFadeRate = 4;
constexpr float kPainRed = 0.35f;
constexpr float kPainDimming = 0.3f;  // of green and blue, per unit of added red
constexpr Color kPoisonAdd{0, 0.175f, 0, 0};
constexpr Color kPoisonMultiply{0.65f, 1, 0.65f, 1};
// Per second, so the fade takes 1.25 seconds once its delay is over.
constexpr float kDeathFadeRate = 0.8f;

}  // namespace

void Animation::OnCreate() {
  Comp::OnCreate();
  skelAnim = &Object().Require<Skeleton>();
  // The handler outlives no one: it tests its reference first, so an event that comes after the
  // component has gone is dropped.
  skelAnim->onEvent = [self = Ref<Animation>(this)](std::string_view event) {
    if (self) self->HandleSkeletonEvent(event);
  };
  ApplyMaterialBlock();
}

void Animation::OnFrame() {
  ClearFinishedTracks();
  UpdateTint();
}

std::shared_ptr<TrackEntry> Animation::SetAnim(int index, std::string_view name, bool loop, float timeScale) {
  if (name.empty()) return nullptr;
  auto entry = skelAnim->Play(index, name, loop);
  if (entry) entry->timeScale = timeScale;
  return entry;
}

std::shared_ptr<TrackEntry> Animation::AddAnim(int index, std::string_view name, bool loop, float timeScale) {
  auto entry = skelAnim->Queue(index, name, loop);
  if (entry) entry->timeScale = timeScale;
  return entry;
}

void Animation::DoAnimThenIdle(std::string_view anim, float timeScale) {
  // This clears every track, so a swing or a flinch is cut off too, and the idle queued below
  // follows on the same track.
  skelAnim->ClearTracks();
  SetAnim(trackIndex_idleWalk, anim, false, timeScale);
  AddAnim(trackIndex_idleWalk, idleAnim, true);
}

void Animation::StopAnim(int index) { skelAnim->ClearTrack(index); }

void Animation::RandomizeTrackTime(int track) {
  if (TrackEntry* entry = skelAnim->Current(track)) entry->time = G::RandomRange(0, entry->duration);
}

bool Animation::IsIdleAnim() const { return TrackStartsWith(trackIndex_idleWalk, "idle"); }

bool Animation::IsRunAnim() const { return TrackStartsWith(trackIndex_idleWalk, "run"); }

bool Animation::IsAttackAnim() const {
  return TrackStartsWith(trackIndex_attack, "attack") || TrackStartsWith(trackIndex_attack, "melee");
}

bool Animation::IsAnim(std::string_view name) const {
  for (int track = 0; track < Skeleton::kTracks; ++track) {
    const TrackEntry* entry = skelAnim->Current(track);
    if (entry && entry->animation == name) return true;
  }
  return false;
}

void Animation::SetAttachmentIfAvailable(std::string_view slot, std::string_view attachment) {
  if (skelAnim->HasPiece(attachment)) skelAnim->SetPiece(slot, attachment);
}

void Animation::FadeOutAndDestroy(float delay) {
  // A second call changes nothing, so it cannot put off a fade that is already due.
  if (fading) return;
  fading = true;
  nextFade = Time::Now() + delay;
}

void Animation::HandleSkeletonEvent(std::string_view event) { CallAfter(event); }

void Animation::ApplyMaterialBlock() {
  skelAnim->color = matBlock_color;
  skelAnim->addColor = matBlock_add;
}

Vec3 Animation::WorldPositionOf(const Bone& bone) const {
  return Object().WorldFrame().Point(Vec3(bone.FigurePosition(), 0));
}

Vec3 Animation::WorldPositionOf(std::string_view boneName) const {
  const Bone* bone = skelAnim->FindBone(boneName);
  if (!bone) throw std::runtime_error("no bone " + std::string(boneName));
  return WorldPositionOf(*bone);
}

bool Animation::TrackStartsWith(int track, std::string_view prefix) const {
  const TrackEntry* entry = skelAnim ? skelAnim->Current(track) : nullptr;
  const auto lowered = [](unsigned char letter) { return std::tolower(letter); };
  // Only the track's name is lowered, so prefixes must be given in lower case: "Idle2" matches
  // "idle". A name shorter than the prefix fails, because the lengths differ.
  return entry && std::ranges::equal(entry->animation.substr(0, prefix.size()), prefix, {}, lowered);
}

void Animation::ClearFinishedTracks() {
  for (int track = 0; track < Skeleton::kTracks; ++track) {
    const TrackEntry* entry = skelAnim->Current(track);
    if (entry && entry->Finished()) StopAnim(track);
  }
}

void Animation::UpdateTint() {
  // Both colours start afresh each frame, or the poison sum and product below would pile up.
  matBlock_color = Color::White();
  matBlock_add = Color::Clear();
  if (redPainTint > 0) {
    redPainTint = std::max(0.0f, redPainTint - kPainFadeRate * Time::Delta());
    // The cubic holds the red at first and then drops it fast. At a tint of 1 the added red is
    // 0.35 and green and blue are 0.895; at 0.5 they are still about 0.306 and 0.908.
    matBlock_add.r = ClampedLerp(kPainRed, 0.0f, Easing::CubicIn(1 - redPainTint));
    matBlock_color.g = matBlock_color.b = 1 - kPainDimming * matBlock_add.r;
  }
  if (poisonTint > 0) {
    // Poison works on top of what pain has left, so both can show at once.
    matBlock_add = matBlock_add + kPoisonAdd;
    matBlock_color = matBlock_color * kPoisonMultiply;
  }
  if (fading && nextFade < Time::Now()) {
    fadeT = G::Saturate(fadeT + kDeathFadeRate * Time::Delta());
    // Alpha falls slowly and then quickly: at fadeT 0.5 it is still 0.875, and it reaches 0 at
    // fadeT 1.
    matBlock_color.a = 1 - Easing::CubicIn(fadeT);
  }
  // The skeleton holds its own copy of the colours, so they must be handed over after the last
  // change.
  ApplyMaterialBlock();
}
