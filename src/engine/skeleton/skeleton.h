// A figure of bones and pieces, and the animations that play on it. assets/README.md describes the data.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

struct Figure;
class TiledPicture;
class Track;

struct Bone {
  std::string_view name;

  // The pose, relative to rest: degrees, units, factors.
  float rotation = 0;
  Vec2 shift;
  Vec2 scale{1, 1};

  // A stance that lasts until it is changed, added to whatever the animations do.
  float stanceRotation = 0;
  Vec2 stanceShift;

  // Where its joint is and where it points, within the skeleton's object. An upright bone points at 90 degrees.
  Vec2 FigurePosition() const;
  float FigureAngle() const;

 private:
  friend class Skeleton;

  // These carry a point from where it was drawn to where the pose puts it.
  Affine OwnMotion() const;
  Affine Motion() const;

  const Bone* parent_ = nullptr;
  Vec2 joint_;
  Vec2 restDirection_;
};

// One animation playing, or queued, on a track.
struct TrackEntry {
  std::string_view animation;
  int track = 0;
  bool loop = false;
  float time = 0;
  float duration = 0;
  float timeScale = 1;

  bool Finished() const { return !loop && time >= duration; }
};

// Naming an animation, a skin or a slot that the figure lacks counts as an error, and changes nothing.
// Bones last as long as the component.
class Skeleton : public Drawable {
 public:
  static constexpr int kTracks = 8;

  // Moves every running skeleton on by that many seconds, and poses it.
  static void UpdateAll(float delta);

  Skeleton();
  ~Skeleton() override;

  // Each piece is multiplied by one colour, and the other is added.
  Color color;
  Color addColor = Color::Clear();

  // Slot n lies at local z = n * zSpacing, so that other sprites can be put between two pieces.
  float zSpacing = -0.001f;

  // Called from UpdateAll for every event that an animation passes, also while it is blending out.
  std::function<void(std::string_view event)> onEvent;

  void SetFigure(std::string_view figure);

  // Also gives every slot its first piece back.
  void SetSkin(std::string_view skin);

  // An empty name shows nothing.
  void SetPiece(std::string_view slot, std::string_view piece);
  std::string_view Piece(std::string_view slot) const;
  bool HasPiece(std::string_view piece) const;

  Bone* FindBone(std::string_view name);
  int DrawOrderOf(std::string_view slot) const;  // -1 when there is no such slot

  // Play replaces what the track holds; Queue follows it as it completes. An entry may be kept, but once it has left
  // its track it no longer has any effect.
  std::shared_ptr<TrackEntry> Play(int track, std::string_view animation, bool loop);
  std::shared_ptr<TrackEntry> Queue(int track, std::string_view animation, bool loop);
  TrackEntry* Current(int track) const;  // null for an empty track
  void ClearTrack(int track);
  void ClearTracks();

  // Poses the bones for the tracks' present times at once, without blending and without events.
  void Pose();

  std::vector<std::string_view> AnimationNames() const;
  std::vector<std::string_view> EventsOf(std::string_view animation) const;

  // Fields: "figure", "skin", and "animation", which then loops on track 0.
  void Load(Fields& fields) override;
  void Draw(DrawList& list) const override;

 private:
  void Update(float delta);
  void PoseBones();
  std::shared_ptr<TrackEntry> Start(int track, std::string_view animation, bool loop, bool queued);
  void ReportMissing(std::string_view kind, std::string_view name) const;

  const Figure* figure_;
  const std::vector<const TiledPicture*>* skin_ = nullptr;
  std::vector<Bone> bones_;
  std::vector<std::vector<Bone>> formerBones_;  // of earlier figures, which others may still point at
  std::vector<int> pieces_;                     // by slot
  std::vector<Track> tracks_;
};
