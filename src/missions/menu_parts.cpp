// Builds the captions, star rows, pictures and effects of the menus.
#include "missions/menu_parts.h"

#include "actors/player.h"
#include "definitions/constants.h"
#include "engine/particles/particle_system.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "toolkit/alert.h"
#include "toolkit/buttons.h"
#include "toolkit/layers.h"
#include "toolkit/multi_line_text.h"
#include "toolkit/sprite_array.h"

// Shared building blocks for the menu screens: captions, star rows, fitted pictures, selection
// marks and small effects, set on the layer and depth that the menus use. The create functions
// return a reference for the caller to fill, show and place. EnterFullScreenMenu and
// LeaveFullScreenMenu are a pair: a screen calls the first when it opens and the second when it is
// destroyed.
MultiLineText& CreateCaption(float y0, float size, Color color) {
  MultiLineText& caption = MultiLineText::Create();
  caption.Object().layer = G::layer_noeffects;
  caption.y0 = y0;
  caption.z = kCaptionDepth;
  // Multiplies the line size that a new text starts with, so 1 leaves it as it is.
  caption.lineSize *= size;
  caption.color = color;
  caption.Shadow();
  caption.ClearLines();
  return caption;
}

void SetCaption(MultiLineText& caption, std::string text) {
  caption.text = std::move(text);
  caption.Apply();
}

SpriteArray& CreateStarRow(std::string name, int count, float gap, float scale, float y) {
  SceneObject& object = SceneObject::Create();
  SpriteArray& row = object.Add<SpriteArray>();
  object.name = std::move(name);
  object.layer = G::layer_noeffects;
  object.position = {0, y, kCaptionDepth};
  row.spritePathEmpty = "ui/Icon_star2bempty";
  row.spritePathFilled = kStarSprite;
  row.gap = gap;
  row.scale = scale;
  row.center = true;
  row.tint = G::cyantint;
  row.SetN(count);
  // Started while still active, so the caller gets a row that is ready and only has to be shown.
  row.ForceStart();
  object.SetActive(false);
  return row;
}

float SpanOf(const SpriteRenderer& picture) {
  if (!picture.sprite) return 0;
  const Vec2 size = picture.sprite->Size();
  return std::max(size.x, size.y);
}

// Without a sprite the picture keeps its transform. A sprite of 2 by 1 with a span of 4 is scaled
// by 2.
void FitPicture(SpriteRenderer& picture, float span, float angle, Vec3 centre) {
  if (!picture.sprite) return;
  const float scale = span / SpanOf(picture);
  SceneObject& object = picture.Object();
  object.angle = angle;
  object.scale = {scale, scale, 1};
  // The sprite's middle is scaled and turned as the object will be, then subtracted. A middle at
  // (0.5, 0), scaled by 2 and turned by 90 degrees, lies at (0, 1), so the object goes 1 below the
  // centre.
  object.position = centre - Vec3(Rotated(picture.sprite->bounds.Center() * scale, Radians(angle)), 0);
}

void ShowLock(MaskedRoundButton& button) { button.CustomIcon(kLockSprite, 0.6f, 0, /*masked=*/false); }

void SetSelected(MaskedRoundButton& button, bool selected) {
  button.corn->Object().SetActive(selected);
  if (selected) button.corn->Spasm();
}

SceneObject& ShowMenuEffect(std::string_view path, Vec3 position, float scale) {
  const Ref<ParticleSystem> effect = Comp::CreateExplodePeff(path, position.x, position.y, position.z, scale);
  G::SetLayer_r(effect->Object(), G::layer_noeffects);
  return effect->Object();
}

void SparkleAtPip(const SpriteArray& row, int index, float scale) {
  const SpriteArray::Sprite* pip = row.SpriteByIndex(index);
  if (!pip) return;
  // The pip's world position is used, because the row may hang under a moved parent; only its
  // depth is replaced.
  ShowMenuEffect("peffs/RingAndSparkles", {Vec2(pip->filled->Object().WorldPosition()), G::peffDepth}, scale);
}

void EnterFullScreenMenu(Game& game) {
  game.HideCommon();
  Alert::instanceBottom->Fade();
  Controls::instance->ToggleCommon(false);
  game.noeffects_arcade2->SetEnabled(true);
}

// Besides undoing EnterFullScreenMenu, this ends any talk with an NPC and gives the player control
// again.
void LeaveFullScreenMenu(Game& game) {
  game.noeffects_arcade2->SetEnabled(false);
  game.ShowCommon();
  game.player->StopTalkingToNPC();
  game.player->canUseControls = true;
  Controls::instance->ToggleCommon(true);
}
