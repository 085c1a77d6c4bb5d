// Builds a menu button's disc, picture, label and lock.
#include "missions/inventory_button.h"

#include <algorithm>

#include "definitions/constants.h"
#include "definitions/skins.h"
#include "missions/inventory.h"
#include "missions/menu_parts.h"
#include "shell/game.h"
#include "toolkit/corner_selection.h"
#include "toolkit/followers.h"
#include "toolkit/jx_anim.h"
#include "toolkit/jx_interp.h"
#include "toolkit/layers.h"
#include "toolkit/multi_line_text.h"

namespace {

// Makes a round button with its picture, caption, lock and selection corners, and passes taps on.
// Create copies an option into a new object, whose OnCreate has made the disc and the collider and
// entered the button in the shared registry. StartNow then builds the rest, once, from the fields
// as they stand. A tap goes to the open inventory first and to ontap after it.
constexpr std::string_view kDisc = "ui/Btn_Previous_h";
constexpr std::string_view kGreyDisc = "ui/Btn_Previous_h_bw";
constexpr Color kGreyPicture{0.8f, 0.8f, 0.8f, 1};
constexpr float kButtonScale = 1.25f;
constexpr float kDiscScale = 0.3f;
constexpr float kLockScale = 0.5f;
constexpr float kCornersScale = 0.62f;  // they are drawn for a larger button
constexpr float kTapRadius = 0.4f;
constexpr float kPictureSize = 0.9f;  // in widths of the disc, times a thing's own `scaleForButton`
// A long gun's `scaleForButton` suits the action buttons, but here it would carry the gun past the rim.
constexpr float kWidestPicture = 0.9f;
constexpr float kLabelSize = 0.9f;
constexpr Vec3 kLabelOffset{0, -0.7f, -20};
constexpr float kFlightTime = 0.4f;

}  // namespace

InventoryOption InventoryOption::Upgrade() {
  return {.label = "Upgrade", .spritePath = std::string(kArrowSprite), .angle = 180, .cyan = true};
}

InventoryButton& InventoryButton::Create(const InventoryOption& option) {
  InventoryButton& button = SceneObject::Create("inventoryButton").Add<InventoryButton>();
  // The fields are filled only after Add has run OnCreate, which therefore cannot use them. That
  // is why the picture and the caption wait for StartNow.
  button.label = option.label;
  button.spritePath = option.spritePath;
  button.genType = option.genType;
  button.skin = option.skin;
  button.angle = option.angle;
  if (option.cyan) button.color = G::cyantint;
  return button;
}

void InventoryButton::DestroyAll() {
  for (InventoryButton& button : all) G::SafeDestroyObject(button);
}

void InventoryButton::OnCreate() {
  Comp::OnCreate();
  round = &CreateSpriteAsChildObject(kDisc).Require<SpriteRenderer>();
  round->Object().scale = {kDiscScale, kDiscScale, 1};
  circ = &Object().Add<CircleCollider>();
  circ->radius = kTapRadius;
  circ->trigger = true;
  Object().scale = {kButtonScale, kButtonScale, 1};
  all.Add(this);
}

void InventoryButton::OnFirstFrame() { StartNow(); }

void InventoryButton::OnDestroyNow() {
  Comp::OnDestroyNow();
  all.Remove(this);
  // The caption is not created as a child of the button, so it has to be destroyed along with it.
  G::SafeDestroyObject(labelText);
}

void InventoryButton::StartNow() {
  // The inventory calls this as it creates a button, and the first frame calls it again. Without
  // the flag there would be a second picture, caption and lock.
  if (started_) return;
  started_ = true;
  CreateIcon();
  CreateLabel();
  lockIcon = &CreateSpriteAsChildObject(kLockSprite).Require<SpriteRenderer>();
  lockIcon->Object().scale = {kLockScale, kLockScale, 1};
  lockIcon->Object().position.z = -5;
  // A lock set before this point was only stored in locked_, as there were no pictures to switch.
  // This applies it.
  SetLocked(locked_);
  G::SetLayer_r(Object(), G::layer_noeffects);
}

void InventoryButton::CreateIcon() {
  if (genType) spritePath = genType->sprite;
  if (spritePath.empty() && skin) spritePath = skin->head;
  // Reached by an empty weapon slot, for example, which shows its disc and caption alone. Later
  // code must test icon for null.
  if (spritePath.empty()) return;

  icon = &CreateSpriteAsChildObject(spritePath).Require<SpriteRenderer>();
  icon->color = color;
  // A scaleForButton of 0.5 gives 0.9 * 0.5 = 0.45 of the disc. One of 1.5 asks for 1.35 and is
  // held to 0.9.
  const float share = std::min(kPictureSize * (genType ? genType->scaleForButton : 1), kWidestPicture);
  // The picture and the disc are both children of the button, so the picture does not inherit the
  // disc's scale and it is multiplied in here.
  const float span = share * kDiscScale * SpanOf(*round);
  FitPicture(*icon, span, angle, {0, 0, -1});
}

void InventoryButton::CreateLabel() {
  if (label.empty()) return;
  labelText = &CreateCaption(0, kLabelSize);
  SetCaption(*labelText, label);

  SceneObject& caption = labelText->Object();
  caption.name = "invntoryButtonLabel";
  JxFollowObject& follower = caption.Add<JxFollowObject>();
  follower.target = &Object();
  follower.offset = kLabelOffset;
  // Run once by hand, so that the caption starts in place and does not wait for the next late
  // frame.
  follower.OnLateFrame();
  JxCopyActive::Create(&caption, &Object());
}

void InventoryButton::FlyTo(Vec3 destination) {
  G::SingleComponent<JxInterp>(Object()).Set(destination, kFlightTime, Easing::CubicOut);
}

void InventoryButton::SetLocked(bool locked) {
  locked_ = locked;
  if (lockIcon) lockIcon->Object().SetActive(locked);
  // The lock takes the place of the picture, so just one of the two is active.
  if (icon) icon->Object().SetActive(!locked);
}

bool InventoryButton::Selected() const { return corn && corn->Object().Active(); }

void InventoryButton::SetSelected(bool selected) {
  // The corners are made on the first selection and then only switched on and off, so a null corn
  // means that the button has not been selected yet.
  if (selected && !corn) {
    corn = &CornerSelection::Around(Object(), -10);
    corn->Object().scale = {kCornersScale, kCornersScale, 1};
  }
  if (corn) corn->Object().SetActive(selected);
}

// Call this after StartNow. Before it there is no picture to grey, and CreateIcon would then give
// the picture its plain colour.
void InventoryButton::SetBlackAndWhite(bool blackAndWhite) {
  blackandwhite_ = blackAndWhite;
  round->sprite = Sprite::Find(blackAndWhite ? kGreyDisc : kDisc);
  if (icon) icon->color = blackAndWhite ? kGreyPicture : color;
}

void InventoryButton::OnTap(Touch /*touch*/) {
  // The same finger may just have closed the screen, by landing on the player as well, and the options may lie on top.
  if (beingDestroyed || game->touchFocus) return;
  PlaySound(&JxAudio::pop);
  // With no inventory open the tap still reaches ontap, so another menu can use the same button.
  if (Inventory::instance) Inventory::instance->Select(*this);
  JxAnim::Apply(Object(), "JellyTap");
  ontap(*this);
}
