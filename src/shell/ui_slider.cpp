// Drags a slider's knob, and stores where it stands.
#include "shell/ui_slider.h"

#include "engine/render/text.h"
#include "engine/scene/fields.h"
#include "shell/game.h"
#include "toolkit/numbers.h"

// Lets a finger drag a knob along its track and saves the result as a value from 0 to 1. A touch
// that begins on the knob starts the drag, and from then on each frame follows the first touch,
// even off the knob, until no touch is left.
void UISlider::Load(Fields& fields) {
  using enum SaveData::EFloatValue;
  fields.Read("floatValue", floatValue, {{"Music", Music}, {"SoundEffects", SoundEffects}});
}

void UISlider::OnCreate() {
  Comp::OnCreate();
  titleText = &Object().Parent()->Child("text").Require<Text>();
}

// A volume that was never saved starts at full, and is stored as such.
void UISlider::OnFirstFrame() { SetRange(SaveData::instance->FloatValue(floatValue).value_or(1)); }

void UISlider::OnTouch(Touch touch) {
  if (touch.phase == TouchPhase::Began) sliding = true;
}

void UISlider::OnFrame() {
  if (!sliding) return;
  if (Input::Touches().empty()) {
    sliding = false;
  } else {
    const Vec2 finger = game->camNoEffects->ScreenToWorld(Input::Touches().front().position);
    const float alongTrack = Object().Parent()->WorldFrame().LocalPoint(Vec3(finger, 0)).x;
    // With an `ex` of 2 the track runs from -2 to 2, so a finger at 1 gives 0.75.
    SetRange(G::CalcT(alongTrack, -ex, ex, true));
  }
  onchange(*this);
}

void UISlider::SetRange(float value) {
  range = G::Saturate(value);
  Object().position = {G::Lerp(-ex, ex, range), 0, Object().position.z};
  Save();
}

void UISlider::SetTitle(std::string_view title) { titleText->text = title; }

void UISlider::Save() const { SaveData::instance->SetFloat(floatValue, range); }
