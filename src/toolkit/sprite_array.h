// Shows a count as a row of pips, filled ones first and then empty ones.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "toolkit/comp.h"

// Set N and the fields, call ForceStart, and from then on set the counts.
class SpriteArray : public Comp {
 public:
  struct Sprite {
    Ref<SpriteRenderer> empty;
    Ref<SpriteRenderer> filled;
  };

  Color tint;
  Color grayed{0.5f, 0.5f, 0.5f, 1};
  std::string spritePathFilled;
  std::string spritePathEmpty;
  float gap = 0;
  float scale = 1;
  bool center = false;
  float dz = -0.001f;
  std::vector<Sprite> sprites;

  // Makes N pips, all filled. It does so only once, on the first frame at the latest.
  void ForceStart();

  // The pips in use. No more are ever shown than were made.
  int N() const { return nsprites_; }
  void SetN(int n);

  // Pips below Filled are filled, and the rest of those below Empty are empty. Setting them waits for ForceStart:
  // before it, the value is lost.
  int Filled() const { return filled_; }
  void SetFilled(int count);
  int Empty() const { return empty_; }
  void SetEmpty(int count);

  // Pips from this one on are grey. A negative count tints them all.
  int Tinted() const { return ntinted_; }
  void SetTinted(int count);

  // Centres the pips that show, if the row is a centred one.
  void Recenter();

  // Null when there is no such pip.
  const Sprite* SpriteByIndex(int k) const;

  void SpasmLastFilled();

  void OnCreate() override;
  void OnFirstFrame() override { ForceStart(); }

 private:
  SpriteRenderer& MakePicture(const std::string& path, std::string name);
  void Place(int index, int rowLength);
  void PlaceAll();
  void ShowCounts();
  int InUse() const;

  bool fstart_ = false;
  int nsprites_ = 0;
  int filled_ = -1;
  int empty_ = -1;
  int ntinted_ = -1;
};
