// Errands in the first town.
//
// The Survivor says that everything is fine, Zoe is having the time of her life, and Malah has seen worse.
#include "definitions/catalogue.h"
#include "definitions/scripts/missions.h"
#include "definitions/scripts/stage.h"

namespace G::stage {
namespace {

// This ends the script, so it must be the last passage in a win. A mission that needs something
// after the win is counted, as FirstScavenge does for its tip, has to write the steps out instead.
Script PayAndPart(const std::string& who) { return Play({PayCoins(), GoHome(who), CountTheWin(), Do(Mode::End)}); }

}  // namespace

// clang-format off
Production FirstScavenge() {
  // The opening leaves the player's movement restricted to the camera, so the start lifts that
  // before anybody runs in. The dialog is cleared before the card is offered. In the win, the wait
  // for the reward boxes must stand before the Survivor's remark on what was picked, and the tip
  // comes only after the win is counted.
  return {
      .offer = Play({
          Speaker("Survivor"),
          Say("Our supplies are under those zombies.\nYou shoot. I'll supervise."),
          Do(Mode::ClearDialog),
          OfferCard(),
      }),
      .start = Play({Do(Mode::UnRestrictMovementInCamera), PlainStart()}),
      .win = Play({
          Do(Mode::Custom1),
          ReportTo("Survivor"),
          Say("You're back! I never doubted it.\nIgnore the little wooden cross."),
          Say("I found some chests while you were busy.\nPick one. They're all equally mine."),
          Await(Mode::RewardBoxes),
          Say("Oh, that's a good one.\nI should have looked first."),
          Say("Have some coins too. Society is over,\nbut everybody still charges."),
          PayCoins(),
          Say("Go and meet the others.\nThey all want something."),
          GoHome("Survivor"),
          CountTheWin(),
          Tip("Tip: Tap your character to open inventory"),
          Do(Mode::Hand1),
          Do(Mode::End),
      }),
  };
}

// The restriction on movement was already lifted by the first scavenge, so the plain start is
// enough here.
Production SecondScavenge() {
  // ReportTo finishes by turning to the Survivor, so his lines need no Speaker before them.
  // PayAndPart sends the same character home, and the two names must agree.
  return {
      .offer = Play({
          Speaker("Survivor"),
          Say("Good news: I've found more supplies."),
          Say("They're very well guarded,\nwhich is a mark of quality."),
          Say("I'd come along, but this suit is a rental."),
          Do(Mode::ClearDialog),
          OfferCard(),
      }),
      .start = PlainStart(),
      .win = Play({
          ReportTo("Survivor"),
          Say("Another triumph for the two of us."),
          Await(Mode::RewardBoxes),
          Say("And here's your half.\nI rounded it a little."),
          PayAndPart("Survivor"),
      }),
  };
}

// Differs from the second scavenge in its words and in the delay given to the card.
Production ThirdScavenge() {
  // The -1 becomes the delay of the BeginQuest step alone. The popup and the wait for an answer
  // keep their own delays.
  return {
      .offer = Play({
          Speaker("Survivor"),
          Say("We're down to one tin,\nand the label has come off."),
          Say("It's either peaches or paint."),
          Say("Clear me a path to the shops.\nAny weapon. I won't be watching."),
          Do(Mode::ClearDialog),
          OfferCard(-1),
      }),
      .start = PlainStart(),
      .win = Play({
          ReportTo("Survivor"),
          Say("It was paint. I'm fine.\nPick a chest."),
          Await(Mode::RewardBoxes),
          PayAndPart("Survivor"),
      }),
  };
}

// There is no wait for reward boxes here, so coins are all that this script itself hands over.
Production EndlessScavenge() {
  // The win has no words at all: six steps to return and meet the Survivor, then five to pay, send
  // him home, count the win and end.
  return {
      .offer = Play({
          Speaker("Survivor"),
          Say("I'm out of chests."),
          Say("The town is not out of zombies."),
          Say("I can still pay in coins.\nThe fountain has been very generous."),
          Say("Those wishes had clearly failed anyway."),
          Do(Mode::ClearDialog),
          OfferCard(-1),
      }),
      .start = PlainStart(),
      .win = Play({ReportTo("Survivor"), PayAndPart("Survivor")}),
  };
}

// The start takes the player's other weapons away, so the win must reset them before it ends. Zoe
// enters and both are armed before RunIn, and she is made immune before the fight can begin.
Production AxeMurderer() {
  // Zoe's first line is spoken where the battle was, so it stands before ReportTo, which moves
  // everybody to town. The axe is announced but not tossed, because the player has been holding it
  // since the start.
  return {
      .offer = Play({
          Speaker("Zoe"),
          Say("Cute pistol, [brogirl].\nDoes it come in a grown-up size?"),
          Say("Guns are so impersonal.\nI like to really meet people."),
          Say("I've got a spare axe and a free afternoon."),
          Say("It's not a date.\nOn a date I bring the good axe."),
          Do(Mode::ClearDialog),
          OfferCard(),
      }),
      .start = Play({
          Pause(0.2f),
          Enter(npc_zoe, {.fights = true}),
          Arm("Zoe", &gun_axe),
          ArmPlayerWithOnly(gun_axe),
          RunIn(),
          Protect("Zoe"),
          Settle(),
          Fight(),
      }),
      .win = Play({
          Do(Mode::GatherAllHumans),
          Settle(),
          TurnTo("Player"),
          TurnTo("Zoe"),
          Say("Aw. We ran out."),
          ReportTo("Zoe"),
          Say("Nice swing, [brogirl].\nYou've got some florist in your hair."),
          Say("I used to work in customer service.\nThis has been so healing."),
          Say("Keep the axe. It likes you."),
          Do(Mode::ClearDialog),
          Announce(gun_axe),
          Do(Mode::ClearDialog),
          PayCoins(),
          Do(Mode::ResetPlayerWeapons),
          GoHome("Zoe"),
          CountTheWin(),
          Do(Mode::End),
      }),
  };
}

// Anya is created twice, once where the battle ended and once after the return to town, where she
// can also be chatted with. Those steps have to come between the return and the meeting with
// Malah, so the win uses BackToTown and Meet separately and not ReportTo.
Production RescueAnya() {
  // The player's silence needs a Speaker step before it and another after it to hand the scene
  // back to Anya. Later the shotgun is tossed before it is announced, and PayAndPart closes the
  // script after the last line.
  return {
      .offer = Play({
          Speaker("Malah"),
          Say("Excuse me, dear. You look expendable."),
          Say("My granddaughter Anya went out to play,\nand it's been three days."),
          Say("She's about so high, dressed as a princess.\nShe bites, but she always did."),
          Say("I'd go myself, only it's my hip.\nIt can't take the recoil any more."),
          Say("Bring her home and you shall have\nthe family heirloom."),
          Say("It got me through four marriages."),
          Do(Mode::ClearDialog),
          OfferCard(),
      }),
      .start = PlainStart(),
      .win = Play({
          Enter(npc_anya, {.from = DialogSide::Right}),
          Do(Mode::GatherAllHumans),
          Settle(),
          TurnTo("Anya"),
          Say("You shot my subjects."),
          Say("I had nearly taught them to curtsy.\nOne of them did it and came in half."),
          Speaker("Player"),
          Silence(),
          Speaker("Anya"),
          Say("Did Grandma send you?\nIs she using the calm voice?"),
          Say("Oh no."),
          Say("We'll say that I was very frightened."),
          BackToTown(DialogSide::Right),
          Enter(npc_anya, {.from = DialogSide::Right, .chats = true}),
          GoHome("Anya"),
          Meet("Malah"),
          Say("My Anya! And with all her own limbs!"),
          Say("Here's the heirloom, as promised.\nMind, dear, it's loaded."),
          Do(Mode::ClearDialog),
          Toss(gun_shotgun),
          Announce(gun_shotgun),
          Say("And a little something for sweets."),
          Do(Mode::ClearDialog),
          PayAndPart("Malah"),
      }),
  };
}
// clang-format on

}  // namespace G::stage
