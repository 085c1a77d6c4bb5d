// An alert waits, shows and fades through timed calls on itself.
#include "toolkit/alert.h"

#include "engine/scene/fields.h"
#include "toolkit/easing.h"
#include "toolkit/jx_anim.h"
#include "toolkit/jx_audio.h"
#include "toolkit/numbers.h"

namespace {

// Of the backing's width. The rest is its round ends.
constexpr float kRoomForText = 0.93f;

// Narrows a text that is too wide for its backing and never enlarges one, since the divisor is at
// least the room itself. With room for 4, a text of 5 is scaled by 0.8 and a text of 3 stays at 1.
void ShrinkToFit(const Text& text, const SpriteRenderer& back) {
  if (!back.sprite) return;
  const float room = kRoomForText * back.sprite->Size().x * back.Object().scale.x;
  const float scale = room / std::max(text.Extent().Size().x, room);
  text.Object().scale = {scale, scale, 1};
}

}  // namespace

void Alert::ChangeText(std::string_view text, float delay, float timeToFade, bool anim, bool fade) {
  fading = false;
  animNext = anim;
  if (text.empty()) {
    textField->text.clear();
    back->Object().SetActive(false);
    return;
  }

  // Drops a fade still booked for the previous text, which would otherwise cut this one short.
  NoFade();
  if (text != textField->text) {
    fadeT = 0;
    textToDisplay = text;
    if (delay > 0) {
      ReInvoke("ChangeText_Final", delay);
    } else {
      ChangeText_Final();
    }
  }

  if (!fade) return;
  if (timeToFade > 0) {
    // The time runs from this call and not from the moment the text appears. With a delay of 1 and
    // a fade time of 3, the text stands fully opaque for 2 seconds.
    CallAfter("Fade", timeToFade);
  } else {
    Fade();
  }
}

void Alert::ChangeText_Final() {
  JxAudio* audio = JxAudio::instance;
  if (audio && position == Position::TopRight && !textToDisplay.empty()) audio->Play(audio->popup2);
  back->Object().SetActive(true);
  if (animNext) JxAnim::Apply(Object(), "JellyAppear");
  textField->text = textToDisplay;
  // The fit is measured on the text just set, so this has to come after the assignment.
  ShrinkToFit(*textField, *back);
}

void Alert::Fade() {
  CancelAllCalls();
  fading = true;
}

void Alert::NoFade() {
  CancelCalls("Fade");
  fading = false;
}

const MethodTable& Alert::Methods() const {
  static const MethodTable table(Comp::Methods(),
                                 {{"ChangeText_Final", &Alert::ChangeText_Final}, {"Fade", &Alert::Fade}});
  return table;
}

void Alert::Load(Fields& fields) {
  fields.Read("position", position, {{"bottom", Position::Bottom}, {"top-right", Position::TopRight}});
}

void Alert::OnCreate() {
  Comp::OnCreate();
  (position == Position::TopRight ? instanceTopRight : instanceBottom) = this;
  textField = &Object().Child("text").Require<Text>();
  back = &Object().Child("back").Require<SpriteRenderer>();
  // Starts hidden. The empty text clears the field and switches off the backing, so both must have
  // been found by now.
  ChangeText({});
}

void Alert::OnFrame() {
  // The fade takes one second and is slow to start: halfway through, the opacity is still 1 -
  // 0.125 = 0.875. When not fading, the alert is drawn fully opaque, which is how NoFade brings it
  // back.
  if (fading) fadeT = G::Saturate(fadeT + Time::Delta());
  textField->color = back->color = Color::White(fading ? 1 - Easing::CubicIn(fadeT) : 1);
}
