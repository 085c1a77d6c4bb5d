// Text lines, pip rows and buttons.
#include "toolkit/buttons.h"
#include "toolkit/jx_anim.h"
#include "toolkit/multi_line_text_custom.h"
#include "toolkit/sprite_array.h"
#include "toolkit/toolkit_fixture.h"

namespace {

// Drives the toolkit's widgets through their public calls and checks the resulting scene state:
// positions, colours, active objects and attached animations. The fixture builds started pip rows
// on the test's object, turns a row into a string so that a whole layout is compared at once, and
// makes round buttons from their prefab. Several tests reuse one widget through successive
// changes, so their later checks depend on the earlier calls. Where a widget does its work in
// frame updates, Step has to run before the check.
class WidgetTest : public ToolkitTest {
 protected:
  SpriteArray& Row(int pips, bool center) const {
    auto& row = obj->Add<SpriteArray>();
    row.SetN(pips);
    row.gap = 0.6f;
    row.center = center;
    // This count does not outlast the start: a new row of eight shows eight filled pips until
    // SetFilled is called again.
    row.SetFilled(1);
    row.ForceStart();
    return row;
  }

  // A filled pip is "#", an empty one "o" and a hidden one ".".
  static std::string Shown(const SpriteArray& row) {
    // A pip with both sprites active adds two characters, so an overlap makes the string too long
    // and fails the comparison.
    std::string shown;
    for (const auto& [empty, filled] : row.sprites) {
      if (filled->Object().Active()) shown += '#';
      if (empty->Object().Active()) shown += 'o';
      if (!filled->Object().Active() && !empty->Object().Active()) shown += '.';
    }
    return shown;
  }

  static MaskedRoundButton& RoundButton() { return Instantiate("prefabs/roundbutton").Require<MaskedRoundButton>(); }
};

TEST_F(WidgetTest, ATextMovesOnlyWithNewWords) {
  MultiLineText& label = MultiLineText::Create();
  label.text = "one";
  label.Shadow();
  label.Shadow();
  label.Apply();
  EXPECT_TRUE(Near(label.Object().position, {0, 0.2f, 0}));
  EXPECT_EQ(label.textField->shadows.size(), 4u);

  // With unchanged words, Apply takes over the new colour but leaves the position alone, so this
  // y0 has no effect until the text changes below.
  label.y0 = 3;
  label.color = Color::Black();
  label.Apply();
  EXPECT_TRUE(Near(label.Object().position, {0, 0.2f, 0}));
  EXPECT_EQ(label.textField->color, Color::Black());

  label.text = "one\ntwo";
  label.Apply();
  // The new words bring y0 = 3 into force. The second line also takes away the 0.2 by which the
  // single line stood above its y0.
  EXPECT_TRUE(Near(label.Object().position, {0, 3, 0}));
  EXPECT_FLOAT_EQ(label.textField->size.y, 0.8f);
}

TEST_F(WidgetTest, AStackGrowsDownwardsOrUpFromAFloor) {
  auto& stack = obj->Add<MultiLineTextCustom>();
  for (const char* text : {"a", "", "b"}) stack.AddLine(text);
  ASSERT_EQ(stack.lines.size(), 2u);
  // The refs are copied out because ClearLines empties the list, and they later show whether the
  // text objects are gone.
  const Ref<MultiLineText> upper = stack.lines[0].multitext;
  const Ref<MultiLineText> lower = stack.lines[1].multitext;
  EXPECT_NEAR(upper->y0, -0.02f, 1e-5);
  EXPECT_NEAR(lower->y0, -0.9f, 1e-5);

  stack.Follow(&ObjectAt({5, 1, 0}), -1);
  // From the floor the lines stand 1.66 - 1.22 = 0.44 apart, half of the 0.88 between their y0
  // values, so that spacing is not carried over.
  stack.SetLowestY(0);
  EXPECT_TRUE(Near(upper->Object().position, {5, 1.66f, 0}));
  EXPECT_TRUE(Near(lower->Object().position, {5, 1.22f, 0}));

  stack.ClearLines();
  stack.AddBreak(5);
  Step();
  EXPECT_FALSE(upper || lower);
  // The first entry is back at -0.02, so clearing also resets the height at which the next line
  // goes.
  EXPECT_NEAR(stack.lines.at(0).multitext->y0, -0.02f, 1e-5);
}

TEST_F(WidgetTest, PipsShowTheirCounts) {
  SpriteArray& row = Row(8, false);
  EXPECT_EQ(Shown(row), "########");
  struct Case {
    int n, filled, empty;
    const char* shown;
  };
  // SetEmpty gives the position up to which pips show, not a number of extra ones: 2 filled and 5
  // empty leave three "o". Filled pips win where the two overlap, SetN caps both, and a count of
  // 20 stops at the eight sprites that exist.
  const Case cases[] = {{8, 2, 5, "##ooo..."}, {8, 5, 3, "#####..."}, {3, 5, 3, "###....."}, {20, 7, 20, "#######o"}};
  for (const Case& test : cases) {
    row.SetN(test.n);
    row.SetFilled(test.filled);
    row.SetEmpty(test.empty);
    EXPECT_EQ(Shown(row), test.shown);
  }
  EXPECT_EQ(row.SpriteByIndex(8), nullptr);
}

TEST_F(WidgetTest, PipsAreCentredTintedAndJolted) {
  SpriteArray& row = Row(8, true);
  // Eight pips 0.6 apart span 4.2, so the first stands at -2.1.
  EXPECT_TRUE(Near(row.sprites[0].filled->Object().position, {-2.1f, 0, 0}));
  row.SetFilled(0);
  row.SetEmpty(5);
  // With nothing filled there is no last pip to jolt, and the call must leave the row as it is.
  row.SpasmLastFilled();
  // The row is centred on the five pips that show: 4 * 0.6 - 1.2 = 1.2. Centred on eight, this pip
  // would stand at 0.3.
  EXPECT_TRUE(Near(row.sprites[4].empty->Object().position, {1.2f, 0, -0.004f}));

  row.SetTinted(3);
  // A tint count of 3 covers indices 0 to 2, and index 3 is the first grey one.
  EXPECT_EQ(row.sprites[2].empty->color, row.tint);
  EXPECT_EQ(row.sprites[3].empty->color, row.grayed);

  row.SetFilled(2);
  row.SpasmLastFilled();
  EXPECT_TRUE(row.sprites[1].filled->Object().Get<JxAnim>());
}

TEST_F(WidgetTest, HandlersRunInOrderAndMayReplaceThemselves) {
  auto& tapper = obj->Add<Tapper>();
  // A tap without handlers must do nothing.
  tapper.OnTap({});

  std::string calls;
  tapper.ontapfunc += [&](Tapper& tapped) {
    // The handler clears the list that is being run, then still uses its capture. OnTap must
    // therefore keep the handlers alive until the tap is over. The second handler still runs in
    // this tap, and the next tap finds none, hence "ab".
    tapped.ontapfunc = nullptr;
    calls += 'a';
  };
  tapper.ontapfunc += [&](Tapper&) { calls += 'b'; };
  tapper.OnTap({});
  tapper.OnTap({});
  EXPECT_EQ(calls, "ab");
}

TEST_F(WidgetTest, ARoundButtonShowsItsIconAndAnswersATap) {
  MaskedRoundButton& button = RoundButton();
  G::GenType perk;
  perk.sprite = "ui/round";
  perk.scaleForButton = 2;
  button.SetGenType(&perk);
  // Neither this call nor the next may disturb the icon. The 9 passed as a scale would show up in
  // the check below.
  button.SetGenType(nullptr);
  button.CustomIcon("", 9, 9, false);
  EXPECT_TRUE(Near(button.rend->Object().scale, {1.1f, 1.1f, 1}));
  EXPECT_EQ(button.rend->maskInteraction, MaskInteraction::InsideMask);

  button.CustomIcon("ui/round", 0.65f, 90, false);
  EXPECT_EQ(button.rend->maskInteraction, MaskInteraction::None);
  EXPECT_FALSE(button.spriteMask->Enabled());

  // The handler receives the button as its base Comp, so the pointers are compared to prove that
  // it is the same object.
  const Comp* sender = nullptr;
  button.ontap = [&](Comp& tapped) { sender = &tapped; };
  button.OnTap({});
  EXPECT_EQ(sender, &button);
  EXPECT_TRUE(button.Object().Get<JxAnim>());
}

TEST_F(WidgetTest, CornersAppearOnSelectionAndJumpOut) {
  CornerSelection& selection = *RoundButton().corn;
  Step();
  // Corners are not made while the selection is inactive, even though a frame has passed.
  EXPECT_FALSE(selection.corners[0]);

  selection.Object().SetActive(true);
  Step();
  EXPECT_TRUE(Near(selection.corners[0]->WorldPosition(), {-0.32f, 0.32f, -5}, 0.03f));
  selection.Spasm();
  Step(4);
  // Corner 3 lies opposite corner 0, and the jolt carries it 0.1 outwards, from 0.32 to 0.42 on
  // both axes. This check uses the local position, the one above the world position.
  EXPECT_TRUE(Near(selection.corners[3]->position, {0.42f, -0.42f, 0}, 0.03f));
}

}  // namespace
