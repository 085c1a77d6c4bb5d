// The way through the forest, with Zoe and Bruce, who disagree about what a good day is.
#include "definitions/catalogue.h"
#include "definitions/scripts/missions.h"
#include "definitions/scripts/stage.h"

namespace G::stage {
namespace {

// Zoe gets no alias, so the steps that follow call her "Zoe".
Script ZoeJoins() { return Play({Enter(npc_zoe, {.fights = true}), Arm("Zoe", &gun_axe)}); }

// The alias in Enter and the name in Arm must stay alike, or the landmine would be meant for
// somebody else.
Script BruceJoins() {
  // Running in is left to the caller, so that several companions can be created before a single
  // RunIn.
  return Play({Enter(npc_bruce, {.alias = "helper", .fights = true}), Arm("helper", &gun_landmine)});
}

}  // namespace

// clang-format off
Production ClearingTheWay() {
  // OneOf turns the three passages into path1, path2 and path3. The third is wrapped in Play so
  // that its two lines share one label and are told together. The coins come after the choice and
  // are paid whichever passage is played.
  return {
      .briefing = Briefing(skin_punk, {
          "How is that axe working for you?",
          "I found a whole forest of things to chop,\nand some of them are trees. Come play.",
      }),
      .start = Play({Pause(0.2f), ZoeJoins(), RunIn(), Protect("Zoe"), Settle(), Fight()}),
      .win = Play({
          Debrief(npc_zoe),
          OneOf("path", {
              Say("Fresh air, exercise, screaming.\nI should get outdoors more."),
              Say("I think one of those was my ex.\nHe's really pulled himself apart."),
              Play({Say("If a zombie falls in the forest,\ndoes it make a sound?"),
                    Say("Yeah. Kind of a wet one.")}),
          }),
          PayCoins(),
          LeaveTheMap(),
      }),
  };
}

// The prefix "path" is used again without harm to the other mission, because the labels lie in
// separate scripts.
Production ClearingTheOtherWay() {
  // Debrief has already turned to Bruce, so none of the passages to choose from needs to name its
  // speaker.
  return {
      .briefing = Briefing(skin_bruce, {
          "There are more zombies ahead,\nobstructing a public footpath.",
          "I shall help you to clear it.\nAfterwards it may be more of a public ditch.",
      }),
      .start = Play({Pause(0.2f), BruceJoins(), RunIn(), Protect("Bruce"), Settle(), Fight()}),
      .win = Play({
          Debrief(npc_bruce),
          OneOf("path", {
              Say("The footpath is open.\nSome of it is open to quite a depth."),
              Say("Fifty trip hazards removed,\nand several hundred smaller ones created."),
              Say("Do keep your hat on for a minute.\nNot all of them have come down yet."),
          }),
          PayCoins(),
          LeaveTheMap(),
      }),
  };
}

// Briefing gives every line to one speaker, so this conversation lists its speeches by hand, each
// with its own skin.
Production ThisAxeOfMine() {
  // Both companions are created and armed before the shared RunIn. In the win they approach with
  // different offsets, {2.3, -3} and {0.8, 1}, so that they do not make for the same spot, and one
  // wait covers both. They enter there without aliases, so the steps use their own names.
  return {
      .briefing = {
          {.skin = &skin_bruce, .text = "I have a concern.\nI believe that I am enjoying this."},
          {.skin = &skin_punk, .text = "Let it out, Bruce.\nGot any of those landmines left?"},
          {.skin = &skin_bruce, .text = "Only a few hundred.\nIs that axe certified?"},
          {.skin = &skin_punk, .text = "No, but I am."},
      },
      .start = Play({
          Pause(0.2f),
          BruceJoins(),
          ZoeJoins(),
          ZoomOut(),
          RunIn(),
          Protect("Bruce"),
          Protect("Zoe"),
          Settle(),
          Fight(),
      }),
      .win = Play({
          CatchBreath(),
          Enter(npc_bruce, {.from = DialogSide::Right}),
          Arm("Bruce", &gun_landmine),
          Enter(npc_zoe, {.from = DialogSide::Right}),
          Arm("Zoe", &gun_axe),
          Approach("Bruce", {2.3f, -3}),
          Approach("Zoe", {0.8f, 1}),
          Await(Mode::WaitForIdle),
          TurnTo("Bruce"),
          Say("Seventy-five, with no injuries\nto anyone who would notice."),
          TurnTo("Zoe"),
          Say("You whooped, Bruce."),
          Say("The big one went up, and you whooped."),
          Say("You heard him, [brogirl]."),
          TurnTo("Bruce"),
          Say("It was a warning signal."),
          Silence(),
          Say("Clearly I cannot be trusted with these.\nYou had better have them."),
          Say("They go off at the slightest knock.\nCatch."),
          TossAndAnnounce(gun_landmine),
          PayCoins(),
          LeaveTheMap(),
      }),
  };
}
// clang-format on

}  // namespace G::stage
