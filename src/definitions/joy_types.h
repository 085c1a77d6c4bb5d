// What the four action buttons can show and do.
#pragma once

#include <string>

namespace G {

struct JoyType {
  std::string name;
  std::string icon;
  std::string ontap;     // the button's method, called by name
  bool gentype = false;  // shows the collectable bound to the button in place of an icon
  int buttonIndex = 0;
  bool jellytap = false;
  bool shoot = false;  // fires the weapon of its slot
};

extern const JoyType joyType_shoot;
extern const JoyType joyType_shoot2;
extern const JoyType joyType_shoot3;
extern const JoyType joyType_shoot4;
extern const JoyType joyType_talk;
extern const JoyType joyType_continue;
extern const JoyType joyType_accept;
extern const JoyType joyType_decline;

}  // namespace G
