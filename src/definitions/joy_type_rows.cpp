// Every action button.
#include "definitions/joy_types.h"

namespace G {
namespace {

// Has no icon, because gentype shows the bound collectable instead. The four shoot buttons differ
// only in their index.
JoyType Trigger(int button) {
  return {.name = "Shoot", .ontap = "tapShoot", .gentype = true, .buttonIndex = button, .shoot = true};
}

// The opposite of Trigger: a fixed icon, and no shooting. `ontap` must match the name of a button
// method exactly, since it is looked up by name.
JoyType Action(int button, const char* name, const char* icon, const char* ontap) {
  return {.name = name, .icon = icon, .ontap = ontap, .buttonIndex = button, .jellytap = true};
}

}  // namespace

const JoyType joyType_shoot = Trigger(0);
const JoyType joyType_shoot2 = Trigger(1);
const JoyType joyType_shoot3 = Trigger(2);
const JoyType joyType_shoot4 = Trigger(3);
const JoyType joyType_talk = Action(0, "talk", "ui/icon_news", "tapTalk");
const JoyType joyType_continue = Action(0, "Continue", "ui/icon_Play1", "tapContinue");
const JoyType joyType_accept = Action(3, "Accept", "ui/icon_Right", "tapAccept");
const JoyType joyType_decline = Action(1, "Decline", "ui/icon_wrong", "tapDecline");

}  // namespace G
