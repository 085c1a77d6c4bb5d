// The opening, and the small talk of characters who have no work to offer.
#include "definitions/catalogue.h"
#include "definitions/scripts/stage.h"

namespace G {

using namespace stage;

// clang-format off
const Script seq_beginning = Play({
    Greeting("Survivor"),
    SpeakerRunsTo({kFirstTownCentre + 1.5f, -1.5f}),
    Settle(),
    Arm("Player", nullptr),
    Say("You there! Are you alive?\nA nod will do. A groan will not."),
    Say("Come into the light.\nI like to know who I'm lying to."),
    Choose({&skin_dude, &skin_bartender, &skin_ninja, &skin_geek, &skin_prom, &skin_cook}),
    Do(Mode::AssignLastChoice),
    Speaker("Player"),
    SpeakerRunsTo({kFirstTownCentre - 1.5f, -1.5f}),
    Settle(),
    Speaker("Survivor"),
    Say("Everything is fine. The town is overrun\nby zombies, but otherwise fine."),
    Say("Take this pistol. The last owner\nhardly got to use it."),
    Toss(gun_pistol),
    Arm("Player", &gun_pistol),
    Say("Follow me and I'll show you the zombies.\nFrom a distance. By pointing."),
    GoHome("Survivor"),
    Settle(),
    Do(Mode::RestrictMovementInCamera),
    Do(Mode::End),
});

// Greeting takes the place of Chat here, so the script has to add its own Do(Mode::End). The
// question comes last, and no Branch follows it, so no step here depends on the answer.
const Script seq_mayor1 = Play({
    Greeting("Mayor"),
    Say("Citizen! How good of you to be alive.\nIt does wonders for the turnout."),
    Say("I regret that the next chapter\nis still under construction."),
    Say("The ribbon is up and the scissors are sharp.\nAll we lack is something to open."),
    Say("A committee was looking into it,\nuntil it ate the chairman."),
    Ask("Would you care to send in a suggestion?", "SuggestIdeas"),
    Do(Mode::End),
});

// Chat supplies the frame: it hides what a dialog hides, turns to the player, then to Malah, and
// ends the script after the last line. The passages hold only the words in between.
const Script seq_malah = Chat("Malah", {
    Say("Thank you again for my Anya, dear.\nI'd knit you a hat, but the sheep has turned."),
    Say("You're in the will now.\nDo try to outlive me."),
});

// Say copies its text into the step unchanged, so the brackets around [brogirl] must stay as they
// are here.
const Script seq_zoe = Chat("Zoe", {
    Say("Swing first. Count them later."),
    Say("And keep it sharp, [brogirl].\nA blunt axe is just a rude hammer."),
});

// SaveGame comes after Announce, so that whatever the announcement changes is there to be saved.
// Chat adds the closing step after both.
const Script seq_anya1 = Chat("Anya", {
    Say("Grandma says I have to thank you\nproperly, with eye contact."),
    Silence(),
    Say("That was the eye contact."),
    Say("Also you can have my bow.\nIt makes bullets hurt more."),
    Say("I don't know why.\nI've done a lot of tests."),
    Say("It goes on your head.\nTry to keep them together."),
    Announce(hat_6),
    Do(Mode::SaveGame),
});

// Even a single line becomes five steps: the hiding, two turns, the line itself and the end.
const Script seq_anya2 = Chat("Anya", {
    Say("If you get eaten, I want the bow back."),
});

// The steps look for the speaker under the name "Fred", so that string matters and the script's
// own name does not.
const Script seq_trucker2a = Chat("Fred", {
    Say("Truck's still in pieces, man.\nI'm calling it deconstructed."),
    Say("I could use a normal fan belt,\nbut then what would it all be for?"),
    Say("Go help Bruce with his wall.\nYou can't rush a small-batch repair."),
});

// Say carries no name. Every line belongs to Bruce because Chat turned to him last, and a reply
// from somebody else would need a Speaker or TurnTo before it.
const Script seq_bruce1 = Chat("Bruce", {
    Say("The path is clear. I have checked it twice\nand tidied away most of the mines."),
    Say("Tell Fred we can leave.\nTell him to keep left. Firmly."),
});

// Silence is a spoken line of three dots, so it too belongs to the Survivor. Unlike the Mayor's
// script, this one needs no End after its question, since Chat adds it.
const Script seq_nomorecontent = Chat("Survivor", {
    Say("Oh. You're here already."),
    Say("Everything is fine.\nThere just isn't any more of it."),
    Say("I went on ahead to look.\nThe road stops. So does the sky."),
    Say("No zombies, though.\nNobody has drawn them yet."),
    Silence(),
    Say("I'm told that people are working on it,\nsomewhere, indoors, with snacks."),
    Say("Until then you could replay a mission.\nThe dead are good about coming back."),
    Say("I'll stay here and guard the edge."),
    Ask("Want to write to the makers\nand tell them to hurry up?", "SuggestIdeas"),
});
// clang-format on

}  // namespace G
