// The plain functions of G, and the easing curves.
#include <array>
#include <set>

#include "engine/core/random.h"
#include "toolkit/g.h"
#include "toolkit/toolkit_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Checks the results of G's functions and the easing curves against fixed values, and judges
// random functions by the set of values they give. This helper calls a draw 500 times and keeps
// the distinct results, sorted, in a std::set. A test then compares the whole set, which catches a
// value out of range as well as one that is not reached. With three equally likely outcomes, the
// chance of missing one is about 3 * (2/3)^500, which is negligible. The test of seeded series
// instead copies the shared generator first and compares its next value afterwards.
template <class Draw>
auto Outcomes(Draw draw) {
  std::set<decltype(draw())> seen;
  for (int i = 0; i < 500; ++i) seen.insert(draw());
  return seen;
}

// The gap between 1 and 8 matters: a draw over the numeric range, instead of the declared values,
// would put 2 to 7 into the set of outcomes.
enum class Suit { Clubs = 1, Hearts = 8 };
constexpr auto DeclaredValues(Suit) { return std::array{Suit::Clubs, Suit::Hearts}; }

TEST(Easing, CurvesRunFromZeroToOneThroughTheirPublishedValues) {
  using namespace Easing;
  struct Family {
    Func in, out, inOut;
    // For eight of the ten families inOutAtQuarter is half of inAtHalf, such as 0.125 from 0.25.
    // Elastic and Back break that pattern, so the value has its own column.
    float inAtHalf, inOutAtQuarter;
  };
  const Family families[] = {
      {QuadraticIn, QuadraticOut, QuadraticInOut, 0.25f, 0.125f},
      {CubicIn, CubicOut, CubicInOut, 0.125f, 0.0625f},
      {QuarticIn, QuarticOut, QuarticInOut, 0.0625f, 0.03125f},
      {QuinticIn, QuinticOut, QuinticInOut, 0.03125f, 0.015625f},
      {SinusoidalIn, SinusoidalOut, SinusoidalInOut, 0.292893f, 0.146447f},
      {ExponentialIn, ExponentialOut, ExponentialInOut, 0.03125f, 0.015625f},
      {CircularIn, CircularOut, CircularInOut, 0.133975f, 0.066987f},
      {ElasticIn, ElasticOut, ElasticInOut, -0.015625f, 0.011969f},
      {BackIn, BackOut, BackInOut, -0.087698f, -0.099682f},
      {BounceIn, BounceOut, BounceInOut, 0.234375f, 0.117188f},
  };
  for (const Family& family : families) {
    // The pointer difference is the row's index in the table, which tells a failing family from
    // the others.
    SCOPED_TRACE(&family - families);
    for (const Func curve : {family.in, family.out, family.inOut}) {
      // The ends are compared exactly, while the values in between get a tolerance.
      EXPECT_EQ(curve(0), 0);
      EXPECT_EQ(curve(1), 1);
    }
    EXPECT_NEAR(family.in(0.5f), family.inAtHalf, 1e-5);
    // An out curve is its in curve turned by half a turn, out(t) = 1 - in(1 - t), so at 0.5 one
    // table value serves both.
    EXPECT_NEAR(family.out(0.5f), 1 - family.inAtHalf, 1e-5);
    EXPECT_NEAR(family.inOut(0.25f), family.inOutAtQuarter, 1e-5);
    EXPECT_NEAR(family.inOut(0.75f), 1 - family.inOutAtQuarter, 1e-5);
  }
}

TEST(Numbers, HalvesRoundToTheEvenMultiple) {
  // 25 / 10 is 2.5, which goes to the even 2 and gives 20, while 3.5 goes to 4 and gives 40.
  // Rounding halves up would give 30 for the first.
  for (const auto& [n, rounded] : {std::pair(25, 20), {35, 40}, {-25, -20}, {26, 30}}) {
    EXPECT_EQ(G::RoundTo10(n), rounded);
  }
  // -13 / 5 is -2.6, which rounds to -3 and so to -15.
  EXPECT_EQ(G::RoundTo5(-13), -15);
  EXPECT_EQ(G::RoundToN(1234, 50), 1250);
}

TEST(Numbers, OnlyTheLimitingFormsLimit) {
  EXPECT_EQ(G::Lerp(0, 10, 1.5f), 15);
  // (25 - 10) / (20 - 10) is 1.5. The last argument decides whether that is cut to 1.
  EXPECT_EQ(G::CalcT(25, 10, 20, false), 1.5f);
  EXPECT_EQ(G::CalcT(25, 10, 20, true), 1);
  // The second argument bounds the size and the sign is kept, so -7 becomes -5.
  EXPECT_EQ(G::MaxAbs(-7, 5), -5);
  EXPECT_EQ(G::MaxAbs(3, 5), 3);
  EXPECT_EQ(G::Sign(0), 1);
}

TEST(Numbers, PercentagesAreGroupedInThousands) {
  EXPECT_EQ(G::AsPercent(0.25f, 1), "25.0%");
  EXPECT_EQ(G::AsPercent(12.5f, 0), "1,250%");
  EXPECT_EQ(G::AsPercent(-12345, 2), "-1,234,500.00%");
  // -0.01% rounds to zero, and the text must then drop the minus sign.
  EXPECT_EQ(G::AsPercent(-0.0001f, 0), "0%");
  EXPECT_EQ(G::PercentFloored(0.259f), 25);
}

TEST(Numbers, ValuesSpreadEvenly) {
  EXPECT_THAT(G::Distribute(0, 10, 3), ElementsAre(0, 5, 10));
  // A single value lands in the middle of the range, not at its start.
  EXPECT_THAT(G::Distribute(0, 10, 1), ElementsAre(5));
  // Two values spaced 2 apart around the centre 1 are 0 and 2.
  EXPECT_THAT(G::CenterDistribute(1, 2, 2), ElementsAre(0, 2));
  EXPECT_THAT(G::CenterDistribute(1, 2, 1), ElementsAre(1));
  EXPECT_THAT(G::CenterDistribute(1, 2, 0), IsEmpty());
  // Position 7 of 3 lies past the end and is held at 10.
  EXPECT_EQ(G::DistributeSingle(0, 10, 7, 3), 10);
  // Point 1 of 3 is halfway, the curve turns 0.5 into 0.25, and a quarter of the way from 0 to 8
  // is 2.
  EXPECT_EQ(G::PointBasedLerp(0, 8, 1, 3, Easing::QuadraticIn), 2);
}

TEST(Vectors, EachKindOfAngleTurnsItsOwnWay) {
  EXPECT_TRUE(Near(G::Direction(0, 2), {0, 2, 0}));
  // Direction measures from the y axis towards x, whereas Dir measures from the x axis towards y,
  // so the same angle gives different vectors.
  EXPECT_TRUE(Near(G::Direction(kPi / 2, 1), {1, 0, 0}));
  EXPECT_TRUE(Near(G::Dir(kPi / 2), {0, 1, 0}));
  EXPECT_TRUE(Near(G::RotatedDir({1, 0, 5}, kPi / 2), {0, 1, 5}));
  EXPECT_TRUE(Near(G::DiffNoZ({3, 4, 9}, {0, 0, 1}, true), {0.6f, 0.8f, 0}));
  // The two points differ only in z, so there is no direction to normalise. The result must be
  // zero rather than a division by a zero length.
  EXPECT_TRUE(Near(G::DiffNoZ({1, 1, 9}, {1, 1, 0}, true), {}));
}

TEST(RandomDraws, ReachEveryOutcomeAndNoOther) {
  EXPECT_THAT(Outcomes([] { return G::RandomInt(0, 2); }), ElementsAre(0, 1, 2));
  EXPECT_THAT(Outcomes(G::RandomSign), ElementsAre(-1, 1));
  EXPECT_THAT(Outcomes(G::RandomEnumValue<Suit>), ElementsAre(Suit::Clubs, Suit::Hearts));
  EXPECT_THAT(Outcomes([] { return G::Chance(1); }), ElementsAre(true));
  EXPECT_THAT(Outcomes([] { return G::SlidPercent(0, 100, 5, 0); }), ElementsAre(false));
  EXPECT_THAT(Outcomes([] { return G::SlidPercent(0, 100, 5, 10); }), ElementsAre(false, true));
  // Both bounds of a range can come up, and the two ranges vary independently, hence four
  // combinations.
  EXPECT_THAT(Outcomes([] { return G::Path("a[1:2]b[10:11]"); }), ElementsAre("a1b10", "a1b11", "a2b10", "a2b11"));
}

TEST(RandomDraws, PicksAndShufflesLoseNothing) {
  // The repeated 7 shows whether equal elements are kept apart. The loop below ends only because
  // Pick removes what it returns.
  const std::vector<int> all{7, 7, 8, 9, 10, 11};
  std::vector<int> left = G::ShuffledCopy(all);
  std::vector<int> picked;
  while (!left.empty()) picked.push_back(G::Pick(left));
  EXPECT_THAT(picked, UnorderedElementsAreArray(all));
  EXPECT_EQ(G::Pick(left), 0);
  // Six elements with one pair alike have 6! / 2 = 360 orders, and 500 even shuffles reach about
  // 270 of them, well above the bound.
  EXPECT_GT(Outcomes([&] { return G::ShuffledCopy(all); }).size(), 100u);
}

TEST(RandomDraws, ASeededSeriesRepeatsAndLeavesTheGameAlone) {
  // This is a copy, so drawing from it does not advance the shared generator. If a seeded series
  // drew from the shared one, the two would disagree at the end.
  Random untouched = Random::Shared();
  EXPECT_EQ(G::SeededRandomValues(8, 0, 99, 5), G::SeededRandomValues(8, 0, 99, 5));
  EXPECT_NE(G::SeededRandomValues(8, 5), G::SeededRandomValues(8, 6));
  EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST(TextMarkers, MalformedRangesStayAsWritten) {
  for (const char* path : {"plain", "open[1:2", "bare[3]", "back]1:2["}) EXPECT_EQ(G::Path(path), path);
  // A bound that is no number counts as 0, which makes the range 0 to 0.
  EXPECT_EQ(G::Path("gib[x:0]"), "gib0");
}

TEST(TextMarkers, OneAlternativeIsChosen) {
  EXPECT_EQ(G::ExtractReplace("A<B|C>D", "<", "|", ">", true), "ABD");
  EXPECT_EQ(G::ExtractReplace("A<B|C>D", "<", "|", ">", false), "ACD");
  EXPECT_EQ(G::Extract("A<B|C>D", "<", "|", ">", false), "C");
  // The first text has its opening marker at the very start, which also counts as no match. The
  // others lack the closing marker or have the markers in the wrong order.
  for (const char* text : {"<B|C>D", "A<B|C", "A>B|C<D"}) {
    EXPECT_EQ(G::ExtractReplace(text, "<", "|", ">", true), text);
    EXPECT_EQ(G::Extract(text, "<", "|", ">", true), "");
  }
}

TEST(TextMarkers, ARemarkStaysOutsideTheQuotes) {
  EXPECT_EQ(G::QuoteNoParens("Night shift"), "\"Night shift\"");
  EXPECT_EQ(G::QuoteNoParens("Night shift (hard)"), "\"Night shift\" (hard)");
}

TEST(Collections, ListsJoinAndStacksSkipARepeat) {
  std::vector<int> list = G::ToList(std::array{1, 2});
  // Appending a list to itself must cope with the source growing and moving in memory during the
  // append.
  G::Conjoin(list, list);
  EXPECT_THAT(list, ElementsAre(1, 2, 1, 2));
  // With an even count the later of the two middle elements is taken: index 2 of four, which holds
  // 1.
  EXPECT_EQ(G::MiddleElement(list), 1);

  std::stack<int> screens;
  // Only the top is compared. The second 1 is skipped, but the last one lies on a 2 and is pushed.
  for (const int screen : {1, 1, 2, 1}) G::PushIfNotOnTop(screens, screen);
  EXPECT_EQ(screens.size(), 3u);
}

}  // namespace
