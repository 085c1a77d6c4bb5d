// Poses bones from tracks, and draws the pieces that they carry.
#include "engine/skeleton/skeleton.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_object.h"
#include "engine/skeleton/figure.h"
#include "engine/skeleton/track.h"

namespace {

Registry<Skeleton> skeletons;
// Stands in until SetFigure succeeds, so that figure_ is never null and lookups by name simply
// find nothing.
const Figure kNoFigure;

}  // namespace

// Turns and scales about the joint instead of the origin: the joint itself lands on joint_ plus
// the shifts. With the joint at (2, 0) and a turn of 90 degrees, the origin becomes (2, -2), and
// the point (3, 0) goes to (2, 1), one unit above the joint.
Affine Bone::OwnMotion() const {
  Affine motion = Affine::From(Vec3(0), stanceRotation + rotation, Vec3(scale, 1));
  motion.origin = Vec3(joint_ + stanceShift + shift - motion.Direction(joint_), 0);
  return motion;
}

// Climbs to the root on each call. Draw computes the same products once per bone instead.
Affine Bone::Motion() const { return parent_ ? parent_->Motion() * OwnMotion() : OwnMotion(); }

Vec2 Bone::FigurePosition() const { return Motion().Point(joint_); }

float Bone::FigureAngle() const { return HeadingOf(Motion().Direction(restDirection_)); }

Skeleton::Skeleton() : figure_(&kNoFigure), tracks_(kTracks) { skeletons.Add(this); }

Skeleton::~Skeleton() = default;

void Skeleton::UpdateAll(float delta) {
  for (Skeleton& skeleton : skeletons) {
    if (skeleton.IsRunning()) skeleton.Update(delta);
  }
}

void Skeleton::Update(float delta) {
  // With nothing to play, what was blending out waits too, and whatever plays next starts from the pose that is held.
  if (std::ranges::none_of(tracks_, &Track::Current)) return;
  // Events are collected first and reported after the posing, so a handler sees the new pose and
  // may change tracks without disturbing the loop over them.
  std::vector<std::string_view> events;
  for (Track& track : tracks_) track.Advance(delta, {pieces_, events});
  PoseBones();
  for (const std::string_view event : events) {
    if (onEvent) Guarded(*this, event, [&] { onEvent(event); });
  }
}

// No time passes here. Settle gives the current animation its full weight, which leaves none for
// those still blending out, and brings the pieces up to date.
void Skeleton::Pose() {
  if (std::ranges::none_of(tracks_, &Track::Current)) return;
  for (Track& track : tracks_) track.Settle(pieces_);
  PoseBones();
}

void Skeleton::PoseBones() {
  // Back to rest first, because the tracks add to what they find. The stance fields are left
  // alone, which is how a stance outlasts the animations.
  for (Bone& bone : bones_) {
    bone.rotation = 0;
    bone.shift = Vec2(0);
    bone.scale = Vec2(1);
  }
  // In order of index, so a higher track is laid over the result of the lower ones.
  for (const Track& track : tracks_) track.Apply(bones_);
}

void Skeleton::SetFigure(std::string_view figure) {
  const Figure* found = Figure::Find(figure);
  if (!found) return Log::Error(fmt::format("no figure \"{}\"", figure));
  figure_ = found;
  // What the tracks hold points at clips of the former figure, and its curves refer to bones by
  // that figure's indices.
  tracks_.assign(kTracks, {});
  // Moving the vector leaves its bones at their addresses, so pointers from FindBone stay valid,
  // though those bones are no longer posed or drawn.
  if (!bones_.empty()) formerBones_.push_back(std::move(bones_));
  bones_ = std::vector<Bone>(figure_->joints.size());
  for (auto bone = bones_.begin(); const Figure::Joint& joint : figure_->joints) {
    bone->name = joint.name;
    // Points into bones_ itself, which therefore must not grow or be reallocated once it is
    // filled.
    bone->parent_ = joint.parent == kNone ? nullptr : &bones_[joint.parent];
    bone->joint_ = joint.position;
    bone->restDirection_ = Rotated({1, 0}, Radians(joint.angle));
    ++bone;
  }
  // Also sizes pieces_ for the new figure, so it has to run before anything is drawn or any track
  // advances.
  SetSkin(figure_->skins.front().name);
}

void Skeleton::SetSkin(std::string_view skin) {
  const int index = IndexOfNamed(figure_->skins, skin);
  if (index == kNone) return ReportMissing("skin", skin);
  skin_ = &figure_->skins[index].pictures;
  pieces_.resize(figure_->slots.size());
  std::ranges::transform(figure_->slots, pieces_.begin(), &Figure::Slot::piece);
}

void Skeleton::SetPiece(std::string_view slot, std::string_view piece) {
  const int slotIndex = DrawOrderOf(slot);
  const int pieceIndex = IndexOfNamed(figure_->pieces, piece);
  if (slotIndex == kNone) return ReportMissing("slot", slot);
  // An empty name gets past this with kNone, which is stored as "nothing shown".
  if (pieceIndex == kNone && !piece.empty()) return ReportMissing("piece", piece);
  pieces_[slotIndex] = pieceIndex;
}

std::string_view Skeleton::Piece(std::string_view slot) const {
  const int index = DrawOrderOf(slot);
  if (index == kNone) ReportMissing("slot", slot);
  if (index == kNone || pieces_[index] == kNone) return {};
  return figure_->pieces[pieces_[index]].name;
}

bool Skeleton::HasPiece(std::string_view piece) const {
  const int index = IndexOfNamed(figure_->pieces, piece);
  // The figure may list a piece for which the present skin has no picture; that counts as not
  // having it.
  return index != kNone && (*skin_)[index];
}

Bone* Skeleton::FindBone(std::string_view name) {
  const int index = IndexOfNamed(bones_, name);
  return index == kNone ? nullptr : &bones_[index];
}

int Skeleton::DrawOrderOf(std::string_view slot) const { return IndexOfNamed(figure_->slots, slot); }

std::shared_ptr<TrackEntry> Skeleton::Play(int track, std::string_view animation, bool loop) {
  return Start(track, animation, loop, false);
}

std::shared_ptr<TrackEntry> Skeleton::Queue(int track, std::string_view animation, bool loop) {
  return Start(track, animation, loop, true);
}

// The track and the caller share the entry, so a change the caller makes to its time or timeScale
// affects what plays. A track outside 0 to kTracks - 1 throws here, whereas Current answers null.
std::shared_ptr<TrackEntry> Skeleton::Start(int track, std::string_view animation, bool loop, bool queued) {
  const int index = IndexOfNamed(figure_->clips, animation);
  if (index == kNone) {
    ReportMissing("animation", animation);
    // An entry that no track holds, so callers need no null check. With no loop and a duration of
    // 0, it reports Finished from the outset.
    return std::make_shared<TrackEntry>();
  }
  const Figure::Clip& clip = figure_->clips[index];
  auto entry = std::make_shared<TrackEntry>(TrackEntry{clip.name, track, loop, 0, clip.duration});
  if (queued) {
    tracks_.at(track).Queue({&clip, entry});
  } else {
    tracks_.at(track).Play({&clip, entry});
  }
  return entry;
}

TrackEntry* Skeleton::Current(int track) const {
  return track >= 0 && track < kTracks ? tracks_[track].Current() : nullptr;
}

void Skeleton::ClearTrack(int track) { tracks_.at(track).Clear(); }

void Skeleton::ClearTracks() {
  for (Track& track : tracks_) track.Clear();
}

std::vector<std::string_view> Skeleton::AnimationNames() const {
  std::vector<std::string_view> names;
  for (const Figure::Clip& clip : figure_->clips) names.push_back(clip.name);
  return names;
}

std::vector<std::string_view> Skeleton::EventsOf(std::string_view animation) const {
  std::vector<std::string_view> names;
  if (const int index = IndexOfNamed(figure_->clips, animation); index == kNone) {
    ReportMissing("animation", animation);
  } else {
    for (const Figure::Event& event : figure_->clips[index].events) names.push_back(event.name);
  }
  return names;
}

void Skeleton::Load(Fields& fields) {
  std::string figure;
  std::string skin;
  std::string animation;
  fields.Read("figure", figure);
  fields.Read("skin", skin);
  fields.Read("animation", animation);
  // The order matters: a skin is looked up in the figure, and setting either one resets the pieces
  // that the animation may then swap.
  if (!figure.empty()) SetFigure(figure);
  if (!skin.empty()) SetSkin(skin);
  if (animation.empty()) return;
  Play(0, animation, true);
  // Play starts its blend at weight 0; this shows the animation at full weight straight away.
  Pose();
}

void Skeleton::Draw(DrawList& list) const {
  if (color.a <= 0) return;
  const Affine frame = Object().WorldFrame();
  std::vector<Affine> frames;
  frames.reserve(bones_.size());
  for (const Bone& bone : bones_) {
    // Finds the parent's frame by its index, which works only because the figure lists parents
    // before their children.
    frames.push_back((bone.parent_ ? frames[bone.parent_ - bones_.data()] : frame) * bone.OwnMotion());
  }
  // Without a figure pieces_ is empty, so skin_ is not touched while it is still null.
  for (std::size_t slot = 0; slot < pieces_.size(); ++slot) {
    const TiledPicture* picture = pieces_[slot] == kNone ? nullptr : (*skin_)[pieces_[slot]];
    const int base = figure_->slots[slot].on;
    // A slot that depends on another is hidden while that other slot holds no piece.
    if (!picture || (base != kNone && pieces_[base] == kNone)) continue;
    // A later slot comes nearer with the default spacing: at z 5 and a zScale of 1, slot 10 lies
    // at 4.99.
    list.SetDepth(frame.origin.z + zSpacing * static_cast<float>(slot) * frame.zScale);
    list.Add({*picture, frames[figure_->slots[slot].bone], color, addColor});
  }
}

void Skeleton::ReportMissing(std::string_view kind, std::string_view name) const {
  Log::Error(fmt::format("the figure \"{}\" has no {} \"{}\"", figure_->name, kind, name));
}
