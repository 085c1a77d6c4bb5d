// The missions in the city.
//
// The scientist has no ethics board left, Sonya has one brother too many, and Jack is always on.
#include "definitions/catalogue.h"
#include "definitions/scripts/missions.h"
#include "definitions/scripts/stage.h"

namespace G::stage {
namespace {

// clang-format off
Script SonyaRidesPillion(const GunType& gun) {
  // The scooter and the rider are both brought in before Settle, which pauses for half a second
  // and then waits until everybody is idle. Only then does she hop on, with a delay of 2, and the
  // fight begins last. The alias "gurl" must be the same in Enter and Arm, because it is the name
  // by which the later step finds her.
  return Play({
      Do(Mode::BringInScooter),
      Enter(npc_disco, {.alias = "gurl", .fights = true}),
      Arm("gurl", &gun),
      RunIn(),
      Settle(),
      Do(Mode::HopOnScooter, 2),
      Fight(),
  });
}

// Gathers twelve steps in two parts: eight that bring in and arm the four clowns, then four that
// tell them how to behave. It neither runs them in nor starts the fight, so the caller must do
// both afterwards.
Script SendInTheClowns() {
  Script entrances;
  Script directions;
  // All four are made from npc_jack, so each needs an alias of its own for the later steps to tell
  // them apart.
  for (const char* clown : {"clown1", "clown2", "clown3", "clown4"}) {
    // An empty label is not the same as none. It marks the character as relabelled with no text,
    // while a null label would leave that mark off.
    const Script entrance = Enter(npc_jack, {.alias = clown, .fights = true, .label = ""});
    entrances = Play({entrances, entrance, Arm(clown, &gun_snub)});
    // Collected apart from the entrances, so that no clown is given directions until all four have
    // been created.
    directions = Play({directions, Skittish(clown)});
  }
  // The first clown enters at step 1 and is armed at step 2, but gets his direction only at step
  // 9.
  return Play({entrances, directions});
}

// Debrief leaves no room to arm the character between his entrance and his approach, so this
// spells the steps out. It stops once Jack has arrived and leaves the focus alone, so the caller
// must turn to "winnpc" before his first line.
Script JackTakesABow(const GunType& prop) {
  return Play({
      CatchBreath(),
      Enter(npc_jack, {.from = DialogSide::Right, .alias = "winnpc"}),
      Arm("winnpc", &prop),
      Approach("winnpc", {0.8f, 1}),
      Await(Mode::WaitForIdle),
  });
}

}  // namespace

// The third argument of Debrief relabels the researcher for this scene. LeaveTheMap must stay last
// in the win, because it closes the script.
Production BrainsAndScience() {
  return {
      .briefing = Briefing(skin_geek, {
          "I am this close to a cure.\nYou can't see, but my fingers are touching.",
          "All I need is 50 zombie brains.",
          "They collect ours, we collect theirs.\nIt's called peer review.",
          "The ethics board has no objection.\nYou may well meet them out there.",
      }),
      .start = PlainStart(),
      .win = Play({
          Debrief(npc_researcher, DialogSide::Left, "Scientist"),
          Say("Fifty! And barely used!\nI shall study them all night."),
          Say("The cure has never been closer.\nThat's true every day, if you think about it."),
          PayCoins(),
          LeaveTheMap(),
      }),
  };
}

// The script keeps the address of the gun passed to SonyaRidesPillion, so it has to be an object
// that outlives the script, as the catalogue's guns do.
Production BuffetFirstLeg() {
  return {
      .briefing = Briefing(skin_disco, {
          "Sugar, my brother Jerold is downtown\nat the all-you-can-eat.",
          "He went in before the outbreak.",
          "He says the sign is a contract\nand he has not eaten all he can.",
          "I've got a scooter and a machine gun,\nand I can't work both in these heels.",
          "You drive. I'll keep the beat.",
      }),
      .start = SonyaRidesPillion(gun_uzi),
      .win = Play({
          Debrief(npc_disco),
          Say("Out of gas, and not a curl out of place.\nCatch your breath, sugar. That was side A."),
          PayCoins(),
          LeaveTheMap(),
      }),
  };
}

// The start differs from the first leg's only in the gun, so a change to SonyaRidesPillion alters
// all three legs.
Production BuffetSecondLeg() {
  return {
      .briefing = Briefing(skin_disco, {
          "We're almost there. I can smell the shrimp.",
          "Jerold called. He's trapped, surrounded,\nand they've stopped refilling the ribs.",
          "He only cried about the one thing.\nStep on it, sugar.",
      }),
      .start = SonyaRidesPillion(gun_shotgun),
      .win = Play({
          Debrief(npc_disco),
          Say("I've seen livelier crowds at closing time,\nbut never one that fell for me so hard."),
          PayCoins(),
          LeaveTheMap(),
      }),
  };
}

// Debrief brings in one character and this scene needs two, so it is staged by hand under the
// aliases "disco" and "fatguy". One wait covers both approaches. Each change of speaker needs its
// own TurnTo, since the lines carry no names. The reward is the hat, and there is no PayCoins.
Production BuffetLastLeg() {
  return {
      .briefing = Briefing(skin_disco, {
          "He's just ahead. Follow the napkins.",
          "Hurry, sugar. He's started on dessert,\nand after that he's got nothing to live for.",
      }),
      .start = SonyaRidesPillion(gun_uzi),
      .win = Play({
          AfterTheBattle(),
          Do(Mode::ResetCamSize),
          Pause(0.5f),
          Enter(npc_disco, {.alias = "disco"}),
          Enter(npc_fatguy, {.from = DialogSide::Right, .alias = "fatguy"}),
          Do(Mode::BringInPlayerToCenter, 0.5f),
          Approach("disco"),
          Approach("fatguy"),
          Await(Mode::WaitForIdle),
          TurnTo("player"),
          TurnTo("disco"),
          Say("Jerold! You're alive!"),
          Say("Hold still so I can fix that."),
          TurnTo("fatguy"),
          Say("Hi, Sonya. You should have come earlier.\nIt got really busy."),
          Say("Funny crowd. Pushy.\nNone of them took a plate."),
          TurnTo("disco"),
          Say("Those were zombies, Jerold.\nYou were the buffet."),
          TurnTo("fatguy"),
          Silence(),
          Say("And they all kept coming back for me?"),
          Say("That's the nicest review I ever had."),
          TurnTo("disco"),
          Say("Thank the driver, Jerold."),
          TurnTo("fatguy"),
          Say("Thanks, [brogirl]. Have my lucky cap."),
          Say("I've survived every meal I wore it to."),
          Say("Also I kept gravy in it."),
          Say("It's mostly out."),
          TossAndAnnounce(hat_12),
          LeaveTheMap(),
      }),
  };
}

// ManTheWall ends by settling, so Fight can follow it directly. The clowns are created first, so
// that they are there when the humans are brought in.
Production GrinsAndGuns() {
  return {
      .briefing = Briefing(skin_clown, {
          "Roll up, roll up! Jack's the name!\nAlso his name. And his. And his.",
          "The audience is arriving now.\nSlowly, with its arms out. They love us!",
          "We open with a little slapstick,\nthen go straight to the fireworks.",
          "Keep them behind the barrier, kid.\nThe front row gets grabby.",
      }),
      .start = Play({SendInTheClowns(), ManTheWall(), Fight()}),
      .win = Play({
          JackTakesABow(gun_landmine),
          TurnTo("player"),
          TurnTo("winnpc"),
          Say("We killed! Thirty years I've been saying it,\nand tonight there's evidence!"),
          Say("They were in pieces! Rolling in the aisles!\nSeparately!"),
          Say("Here's your cut of the door.\nDon't sit on this cushion, by the way."),
          PayCoins(),
          LeaveTheMap(),
      }),
  };
}

// With no wall to man, the start uses RunIn and must add its own Settle before the fight. The
// camera begins to zoom out before anybody runs in. In the win, gun_snub is both the prop in
// Jack's hand and the reward he tosses.
Production Autographs() {
  return {
      .briefing = Briefing(skin_clown, {
          "Show's over, kid, and they won't go home!\nThey're ten deep at the stage door!",
          "Everybody wants a piece of Jack.\nOne of them has specified which.",
          "So we'll give them autographs.\nRight between the eyes, with best wishes.",
      }),
      .start = Play({SendInTheClowns(), ZoomOut(), RunIn(), Settle(), Fight()}),
      .win = Play({
          JackTakesABow(gun_snub),
          TurnTo("winnpc"),
          Say("Sixty signed, and not one complaint!"),
          Say("You've got timing, kid. You've got presence.\nYou've got no lines at all."),
          Say("Ever thought of mime?"),
          Say("Take my pen. A little flag\nis supposed to come out."),
          Say("It never has.\nWe don't talk about the christening."),
          TossAndAnnounce(gun_snub),
          PayCoins(),
          LeaveTheMap(),
      }),
  };
}
// clang-format on

}  // namespace G::stage
