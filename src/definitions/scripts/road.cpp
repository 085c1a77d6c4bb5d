// The two rides with Fred, who was into the end of the world before it got big.
#include "definitions/catalogue.h"
#include "definitions/scripts/missions.h"
#include "definitions/scripts/stage.h"

namespace G::stage {
namespace {

// Settle comes first, so that everybody has finished boarding before the scare. The rain that
// begins here goes on until somebody ends it, so a win after a drive must call RainEnds, as both
// of them do.
Script DriveOff() { return Play({Settle(), Scare(), RainBegins(), Fight()}); }

// clang-format off
// Bruce turns up at the forest's edge, and asks for help with the wall.
Script BruceIntroducesHimself() {
  // Fred, Bruce and the player take turns, so each change needs a Speaker step, even before a
  // silence. The focus is left on Bruce at the end, and the caller must turn to Fred before Fred's
  // next line.
  return Play({
      Enter(npc_bruce, {.from = DialogSide::Right, .chats = true}),
      Arm("Bruce", &gun_landmine),
      Approach("Bruce", {1, -3.1f}),
      Await(Mode::WaitForIdle),
      TurnTo("Bruce"),
      Say("Good evening. Please stand very still."),
      Say("Bruce. Health and safety.\nYou have parked in my minefield."),
      Speaker("Fred"),
      Say("Is it a local minefield?"),
      Speaker("Bruce"),
      Silence(),
      Say("The road ahead is closed by zombies.\nI have put out a cone."),
      Say("All that holds them back is one wall,\nand all that holds the wall is me."),
      Say("Help me see off five waves,\nand the way should be clear."),
      Speaker("Player"),
      Silence(),
      Speaker("Bruce"),
      Say("I shall take that as informed consent."),
      Say("Find me when you are ready.\nStep where the grass looks happy."),
  });
}
// clang-format on

}  // namespace

// clang-format off
Production RoadToTheForest() {
  // Each branch needs its own End, which carries the branch's label like the rest of its steps.
  // The card is offered only within branch "a". Half the fare is charged on arrival, worked out
  // from kTruckFare, but the dialog has 1000 and 500 written into it, so a change of fare means
  // changing the words too. MoveTo comes first in the win, so that Fred and Bruce are met in the
  // forest.
  return {
      .offer = Play({
          Greeting("Fred"),
          Say("This town is so over, man."),
          Say("I liked the zombies when there were, like,\nfour of them. Now it's everybody."),
          Say("I know a spot in the woods.\nYou wouldn't have heard of it."),
          Say("My truck's vintage. Original brakes.\nI keep them at home, in the box."),
          Say("You'd ride in the back.\nThe front seat is for my records."),
          Ask("How about a ride for 1000 coins?", "BuyTruckTicket"),
          Branch("a", Play({
              Say("Cool. I mean, money's a construct.\nBut cool."),
              Say("Hop in. If anything else hops in, shoot it."),
              OfferCard(),
              Do(Mode::End),
          })),
          Branch("b", Play({
              Silence(),
              Say("Love the whole broke look, man,\nbut the truck doesn't run on looks."),
              Say("Come back with 1000 coins."),
              Do(Mode::End),
          })),
      }),
      .start = Play({Pause(0.2f), Do(Mode::BringInTruck), BoardTruck("Player"), DriveOff()}),
      .win = Play({
          MoveTo(kForestZone),
          RainEnds(),
          Meet("Fred"),
          Say("So the engine fell out."),
          Say("Honestly, I prefer it acoustic."),
          BruceIntroducesHimself(),
          TurnTo("Fred"),
          Say("I'll be fixing the truck. By hand.\nIt's going to take ages."),
          Say("We only got halfway, so call it 500."),
          Charge(kTruckFare / 2),
          Say("Don't tell anyone I did something fair.\nIt'll catch on."),
          GoHome("Bruce"),
          GoHome("Fred"),
          CountTheWin(),
          Do(Mode::ResetPlayerWeapons),
          Do(Mode::End),
      }),
  };
}

// No fare is asked for, so there is no question and no branch, and the card follows Fred's last
// line directly.
Production RoadToTheSafeHouse() {
  // Bruce is created before the truck comes and boards after the player. He is also made immune
  // before DriveOff starts the fight. After the move he is entered again, now without fighting,
  // and Meet turns to him so that the lines that follow are his.
  return {
      .offer = Play({
          Greeting("Fred"),
          Say("Truck's done. The fan belt is a scarf."),
          Say("There's this safe house up the road.\nVery underground. Literally."),
          Say("Bruce is coming. He says the truck\nneeds a responsible adult."),
          Say("No charge. These woods are getting\nway too popular anyway."),
          OfferCard(),
      }),
      .start = Play({
          Pause(0.2f),
          Enter(npc_bruce, {.from = DialogSide::Right, .fights = true}),
          Arm("Bruce", &gun_shotgun),
          Do(Mode::BringInTruck),
          BoardTruck("Player"),
          BoardTruck("Bruce"),
          Protect("Bruce"),
          DriveOff(),
      }),
      .win = Play({
          MoveTo(kSafeHouseZone),
          RainEnds(),
          Enter(npc_bruce, {.from = DialogSide::Right}),
          Arm("", nullptr),
          Meet("Bruce", {0.2f, 0.2f}),
          Say("The Safe House. Two fire exits.\nForgive me, I need a moment."),
          Say("The staff see to weapons, perks, costumes\nand missions. They come labelled."),
          Say("I fined Fred on the way, for the scarf.\nHere is your share, as a witness."),
          PayCoins(),
          Do(Mode::QuestFinished),
          Do(Mode::End),
      }),
  };
}
// clang-format on

}  // namespace G::stage
