// Holding the walls. Lewis is a builder who takes every dent personally; Bruce is a careful man with landmines.
#include "definitions/catalogue.h"
#include "definitions/scripts/missions.h"
#include "definitions/scripts/stage.h"

namespace G::stage {
namespace {

// clang-format off
Script LewisNeedsHelpAgain() {
  // Both LewisDefends and LewisDefendsForever open their offers with this. It leaves the dialogue
  // open, so a caller can add more lines in Lewis's voice, and sends ClearDialog itself before
  // OfferCard.
  return Play({
      Speaker("Lewis"),
      Say("They're at my wall again, [brogirl]."),
      OneOf("path", {
          Play({Say("I put up a sign. Wet paint."),
                Say("They ate the sign.")}),
          Play({Say("That wall has a lifetime guarantee."),
                Say("They've found the loophole.")}),
          Play({Say("There's a perfectly good gate."),
                Say("Not one of them has tried the gate.")}),
      }),
  });
}

// The start for both of Lewis's repeat missions. The rain that begins here is ended by
// LewisInspectsTheDamage, so the two passages belong in the same mission.
Script LewisTakesHisPost() {
  // Enter comes before Skittish and Arm, because those two refer to Lewis by name and need him on
  // the stage. The empty braces take the Entrance defaults, so he comes from the left. Fight goes
  // last, after the wall is manned and the rain and the scare are under way.
  return Play({
      Pause(0.2f),
      Enter(npc_lewis, {}),
      Skittish("Lewis"),
      Arm("Lewis", &gun_uzi),
      ManTheWall(),
      RainBegins(),
      Scare(),
      Fight(),
  });
}

// The shared first half of Lewis's win scripts. It ends with ReportTo, so whatever a caller adds
// is played in town with Lewis as the speaker; LewisDefends relies on this, and adds lines without
// naming a speaker again.
Script LewisInspectsTheDamage() {
  // OneOf plays one of the five passages, labelled "a" and a number. The offers use the prefix
  // "path" instead. RainEnds stands before ReportTo, so the weather is dealt with before the move
  // to town.
  return Play({
      Do(Mode::PlayBattleTrack),
      Speaker("Lewis"),
      OneOf("a", {
          Play({Gasp("Look at my pointing!"),
                Say("There's a tooth in it."),
                Say("Mind you, it's holding.")}),
          Play({Gasp("That was my old foreman!"),
                Say("First time I ever saw him touch a wall.")}),
          Play({Gasp("One of them got my sandwich!"),
                Say("It was only egg."),
                Say("But it's the principle.")}),
          Play({Gasp("It's leaning! It's leaning!"),
                Silence(),
                Say("No, that's me.")}),
          Play({Gasp("Who leaves an arm in a wall?"),
                Say("I'll have to plaster round it.")}),
      }),
      RainEnds(),
      ReportTo("Lewis"),
  });
}

// The closing passage of the missions that finish in town. It ends the script, so it has to be the
// last passage a caller gives to Play. `who` is the name of the giver, who must still be present
// to be sent home.
Script PayAndPackUp(const std::string& who) {
  // The order matters at the tail: the win is counted and the player's own weapons are restored
  // before End, since a step placed after End would come too late.
  return Play({PayCoins(), GoHome(who), CountTheWin(), Do(Mode::ResetPlayerWeapons), Do(Mode::End)});
}

// Bruce's counterpart to LewisTakesHisPost, with a landmine for the gun and no rain. BruceDefends
// and BeyondTheWall both start with it, so a change here alters both missions.
Script BruceTakesHisPost() {
  return Play({
      Pause(0.2f),
      Enter(npc_bruce, {}),
      Skittish("Bruce"),
      Arm("Bruce", &gun_landmine),
      ManTheWall(),
      Scare(),
      Fight(),
  });
}

}  // namespace

// The mission in which the player is handed the nail gun. Its offer spells out the card steps
// instead of using OfferCard, because the gift falls between the player's answer and BeginQuest.
Production LewisRepairs() {
  // Await holds the offer at the card, so the toss comes only after an answer, and the gun reaches
  // slot 0 half a second later. The start arms the player again, with that gun alone, and ends in
  // BeginFight rather than Fight, because the battle track is already playing under Lewis's last
  // lines. PayAndPackUp later undoes the arming through ResetPlayerWeapons.
  return {
      .offer = Play({
          Speaker("Lewis"),
          Say("See that wall? I built that."),
          Say("Only thing between this town\nand ten thousand zombies."),
          Say("Came in under budget, too."),
          Silence(),
          Say("It's got a few holes, on account of\ncoming in under budget."),
          Say("Ever used a nail gun, [brogirl]?"),
          Say("Don't matter. The nails know what to do."),
          Say("Ten minutes' work. No danger at all.\nThey never come round this time of day."),
          Say("And it definitely won't rain."),
          Do(Mode::ClearDialog),
          Do(Mode::Popup),
          Await(Mode::AcceptDecline),
          Do(Mode::ClearDialog),
          Toss(gun_nailgun),
          Arm("Player", &gun_nailgun, 0, 0.5f),
          Do(Mode::BeginQuest),
      }),
      .start = Play({
          Enter(npc_lewis, {}),
          Arm("Lewis", &gun_nailgun),
          ArmPlayerWithOnly(gun_nailgun),
          Protect("Lewis"),
          ManTheWall(),
          Speaker("Lewis"),
          Say("Right. You take the top, I'll take a break."),
          Say("Listen to that. Dead quiet."),
          Say("Not a cloud in the sky."),
          Scare(),
          RainBegins(),
          Do(Mode::PlayBattleTrack),
          Gasp("That's rain."),
          Gasp("And that's zombies!"),
          Gasp("They're going to touch it! With their hands!"),
          Gasp("Nail them, [brogirl]! Nail anything!"),
          BeginFight(),
      }),
      .win = Play({
          Music(0),
          TurnTo("Lewis"),
          Gasp("Is it over? Is she hurt?"),
          Gasp("Speak to me, wall!"),
          Say("She's all right. She's just shaken."),
          RainEnds(),
          ReportTo("Lewis"),
          Say("Not one nail went in the wall,\nand it's the best work I've seen all year."),
          Say("Keep the gun. You're in the trade now."),
          Announce(gun_nailgun),
          Say("They'll be back, mind."),
          Say("Everyone comes back to a good wall."),
          Say("Here's your wages. Cash.\nThe taxman's about, but he's not asking."),
          PayAndPackUp("Lewis"),
      }),
  };
}

// The repeat mission that pays in chests as well as coins. It differs from LewisDefendsForever
// only in the offer's extra lines and in the chests.
Production LewisDefends() {
  // Await holds the win at the chests, so the coins are paid and Lewis leaves only when that step
  // is done. Without the wait, PayAndPackUp would run on to End while the chests were still up.
  return {
      .offer = Play({LewisNeedsHelpAgain(), Do(Mode::ClearDialog), OfferCard()}),
      .start = LewisTakesHisPost(),
      .win = Play({
          LewisInspectsTheDamage(),
          Say("Found these chests in the foundations."),
          Say("Take one. Not the load-bearing one."),
          Await(Mode::RewardBoxes),
          PayAndPackUp("Lewis"),
      }),
  };
}

// The same fight as LewisDefends with coins alone for a reward. The offer says so before the card
// appears, so its lines and the win script need to change together.
Production LewisDefendsForever() {
  return {
      .offer = Play({
          LewisNeedsHelpAgain(),
          Say("No more chests. The wall sank a foot."),
          Say("But it's a long shift, so I'll pay overtime."),
          Do(Mode::ClearDialog),
          OfferCard(),
      }),
      .start = LewisTakesHisPost(),
      .win = Play({LewisInspectsTheDamage(), PayAndPackUp("Lewis")}),
  };
}

// Bruce's mission given in town, which follows the pattern of LewisDefends without the chests.
Production BruceDefends() {
  // The designated fields must stay in the order in which Production declares them, or the
  // initialiser will not compile. ReportTo precedes PayAndPackUp because Bruce is paid off and
  // sent home in town, not at the wall.
  return {
      .offer = Play({
          Speaker("Bruce"),
          OneOf("path", {
              Play({Say("Another wave is due at the wall."),
                    Say("They are dead, and still\nmore punctual than Fred.")}),
              Play({Say("I have assessed the risk."),
                    Say("It is all of it. All of the risk."),
                    Say("Shall we?")}),
              Play({Say("I could use a hand at the wall."),
                    Say("An attached one. I have plenty\nof the other kind.")}),
          }),
          Do(Mode::ClearDialog),
          OfferCard(),
      }),
      .start = BruceTakesHisPost(),
      .win = Play({
          Do(Mode::PlayBattleTrack),
          Speaker("Bruce"),
          OneOf("a", {
              Play({Gasp("Don't move your left foot!"),
                    Say("My mistake. It's a mushroom.")}),
              Play({Gasp("That was far too close!"),
                    Say("I shall be writing myself up.")}),
              Play({Gasp("We lived!"),
                    Say("That ruins my forecast.")}),
              Play({Say("I laid twelve mines and heard eleven."),
                    Say("Walk home behind me.")}),
              Play({Say("One whole day without an accident."),
                    Say("All of that was on purpose.")}),
          }),
          RainEnds(),
          ReportTo("Bruce"),
          PayAndPackUp("Bruce"),
      }),
  };
}

// Bruce's mission from the map, which has a briefing in place of an offer. Since it ends on the
// battlefield, it can't use PayAndPackUp: the chests and the trip to town have to fit between
// sending Bruce home and End.
Production BeyondTheWall() {
  // AfterTheBattle clears the field, so Bruce has to enter again, this time from the right, before
  // Meet can bring him over. Coins and chests are given out on the cleared backdrop, and
  // BackToTown comes after them.
  return {
      .briefing = Briefing(skin_bruce, {
          "I have inspected the city.\nIt has failed.",
          "We should leave while we are\nstill the residents, and not the catering.",
          "I can get you as far as the next area,\nprovided that the wall holds.",
          "Beyond the wall I promise nothing.\nPlease initial here.",
      }),
      .start = BruceTakesHisPost(),
      .win = Play({
          Do(Mode::PlayBattleTrack),
          Speaker("Bruce"),
          OneOf("a", {
              Play({Gasp("It held!"),
                    Say("I had already drafted the apology.")}),
              Play({Gasp("Something touched my ankle!"),
                    Say("It was my other ankle. Carry on.")}),
              Play({Gasp("Did you see the size of that queue?"),
                    Say("And not one of them pushed in.")}),
              Play({Say("This wall meets no standard I know of."),
                    Say("I have grown very fond of it.")}),
              Play({Say("Head count: two."),
                    Say("If we count only the ones in use.")}),
          }),
          AfterTheBattle(),
          Do(Mode::CenterPlayer),
          Enter(npc_bruce, {.from = DialogSide::Right}),
          Meet("Bruce"),
          PayCoins(),
          GoHome("Bruce"),
          ChestsUnlessCompleting(),
          CountTheWin(),
          BackToTown(DialogSide::Right),
          Do(Mode::ResetPlayerWeapons),
          Do(Mode::End),
      }),
  };
}
// clang-format on

}  // namespace G::stage
