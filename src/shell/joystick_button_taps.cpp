// Routes a tap on an action button to whatever owns the screen.
#include "actors/player.h"
#include "missions/dialog.h"
#include "missions/inventory.h"
#include "missions/missions.h"
#include "missions/popup.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "toolkit/sounds.h"

// Passes a tap on an action button to the screen that is up at the moment. Each handler checks the
// singletons in its own order and lets the first one present take the tap, so changing the order
// of those checks changes who answers when two are up together. This table makes the handlers
// callable by name, and its strings must match the names that the rows give as their `ontap`.
const MethodTable& JoystickButton::Methods() const {
  static const MethodTable table(Comp::Methods(), {{"tapShoot", &JoystickButton::tapShoot},
                                                   {"tapTalk", &JoystickButton::tapTalk},
                                                   {"tapContinue", &JoystickButton::tapContinue},
                                                   {"tapAccept", &JoystickButton::tapAccept},
                                                   {"tapDecline", &JoystickButton::tapDecline}});
  return table;
}

// The player fires by watching `pressed` and `tapped`.
void JoystickButton::tapShoot() {}

// With no dialog up the tap starts a talk, and with one up it moves that dialog on.
void JoystickButton::tapTalk() {
  if (Inventory::instance) return;
  PlaySound(&JxAudio::type);
  if (Dialog::instance) {
    Dialog::instance->Proc();
  } else {
    game->player->TalkToNPC();
  }
}

void JoystickButton::tapContinue() {
  PlaySound(&JxAudio::type);
  if (Missions::instance) {
    Missions::instance->Continue();
  } else if (Popup::instance) {
    Popup::instance->Close();
  } else if (Dialog::instance) {
    Dialog::instance->Proc();
  }
}

void JoystickButton::tapAccept() {
  PlaySound(&JxAudio::popupaccept1);
  if (Missions::instance) {
    Missions::instance->Continue();
  } else if (Dialog::instance && Dialog::instance->OnAccept()) {
    // A true result means that the dialog has dealt with the tap, so neither the popup nor the
    // quest below is touched. On false the popup gets its turn.
    return;
  } else if (Popup::instance) {
    Popup::instance->Close();
  }
  // A developer button can put the accept button up with nothing on offer.
  if (!game->currQuestType) return Controls::instance->AsWeapons();
  Controls::instance->Hide();
  game->BeginQuest();
}

void JoystickButton::tapDecline() {
  PlaySound(&JxAudio::popupdecline1);
  if (Missions::instance) {
    Missions::instance->Cancel();
  } else {
    game->player->StopTalkingToNPC();
  }
  // The popup closes only if no dialog took the refusal for itself.
  const bool answered = Dialog::instance && Dialog::instance->OnCancel();
  if (!answered && Popup::instance) Popup::instance->Close();
}
