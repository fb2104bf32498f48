/*
 * Checks how upgrade curves turn a level into a price and how an upgrade spends coins by that
 * price. A curve builds a table from its start, its maximum and its number of levels, and lookups
 * past the end either extend or clamp. UpgradeScriptable and CurveReader then use the same integer
 * curve, 10 to 50 in four levels, so their expected numbers follow from the table tests.
 */
#include <gtest/gtest.h>

#include "game/data/CurveReader.h"
#include "game/data/UpgradeScriptable.h"
#include "tests/game/data/DataFixture.h"

using namespace DataSystem;

class CurvesTest : public DataFixture {
 protected:
  UpgradeProgressionCurveInt* IntCurve(int n, int start, int max) {
    // The fields are set in the callback because the table is already built from them when Make
    // returns.
    return owned_.Make<UpgradeProgressionCurveInt>("Price", [&](UpgradeProgressionCurveInt& c) {
      c.numberOfLevels = n;
      c.startLevel = start;
      c.maxLevel = max;
    });
  }
};

// The step is (50 - 10) / 4 = 10, so the table stops one step short of the maximum. Past the end
// the last step is repeated: level 6 is 40 + 3 * 10 = 70.
TEST_F(CurvesTest, IntTableNeverReachesMaxAndExtrapolatesPastTheEnd) {
  auto* c = IntCurve(4, 10, 50);
  EXPECT_EQ(c->levels, (std::vector<int>{10, 20, 30, 40}));
  const std::pair<int, int> cases[] = {{0, 10}, {3, 40}, {4, 50}, {5, 60}, {6, 70}};
  for (auto [level, want] : cases) EXPECT_EQ(c->GetValueAtLevel(level), want) << level;
  EXPECT_EQ(IntCurve(1, 7, 50)->GetValueAtLevel(9), 7) << "one entry: no step to extend";
}

// The call that has to build the table returns its last entry for a level past the end; the next
// call, with the same argument, extends it.
TEST_F(CurvesTest, IntTableBuiltOnDemandClampsInsteadOfExtrapolating) {
  auto* c = IntCurve(4, 10, 50);
  c->levels.clear();
  EXPECT_EQ(c->GetValueAtLevel(6), 40);
  EXPECT_EQ(c->GetValueAtLevel(6), 70) << "once built, the normal path extrapolates";
}

TEST_F(CurvesTest, IntTableTruncatesAndFloatTableClamps) {
  auto* c = IntCurve(3, 0, 10);
  EXPECT_EQ(c->levels, (std::vector<int>{0, 3, 6}));  // 3.33 and 6.67 truncated
  auto f = std::make_unique<UpgradeProgressionCurveFloat>();
  f->numberOfLevels = 4;
  f->startLevel = 10;
  f->maxLevel = 50;
  f->lvlProgressionCurve = [](float t) { return t * t; };
  // This curve is created outside the asset helper, so its table has to be built by hand.
  f->OnEnable();
  // Level 1 of 4 gives t = 0.25, and 10 + 40 * 0.0625 = 12.5.
  EXPECT_FLOAT_EQ(f->GetValueAtLevel(1), 12.5f);
  EXPECT_FLOAT_EQ(f->GetValueAtLevel(6), f->levels.back());
}

TEST_F(CurvesTest, UpgradePaysExactPriceOrFailsAndAlwaysReports) {
  auto* price = IntCurve(4, 10, 50);
  auto* coins = Make<IntValue>("MainScore", true);
  auto* level = Make<IntValue>("ItemLevel", true);
  UpgradeScriptable up;
  up.priceCurveUpgradeInt = price;
  up.currencyInt.Variable = coins;  // UseConstant stays true: the shared asset is used anyway
  up.level.Variable = level;
  int tried = 0;
  up.OnUpgradeTried.Add([&] { ++tried; });

  struct Case {
    int coins, level;
    bool succeeds;
    int coinsAfter, levelAfter;
  };
  // The price is read at the current level: 20 at level 1, and 60 at level 5, which lies past the
  // table. So 100 coins leave 40, while 19 coins against a price of 20 change nothing.
  const Case cases[] = {{20, 1, true, 0, 2}, {19, 1, false, 19, 1}, {100, 5, true, 40, 6}};
  for (const Case& c : cases) {
    coins->SetMyValue(c.coins);
    level->SetMyValue(c.level);
    EXPECT_EQ(up.CanUpgrade(), c.succeeds);
    const int before = tried;
    up.Upgrade();
    EXPECT_EQ(coins->MyValue(), c.coinsAfter);
    EXPECT_EQ(level->MyValue(), c.levelAfter);
    // The event fires once for each attempt, failed ones included.
    EXPECT_EQ(tried, before + 1);
  }
  // A forced upgrade raises the level without charging.
  up.ManualForcedUpgrade();
  EXPECT_EQ(level->MyValue(), 7);
  EXPECT_EQ(coins->MyValue(), 40);
}

TEST_F(CurvesTest, CurveReaderUsesTheLevelsStoredField) {
  CurveReader r;
  r.level = Make<IntValue>("PlayerLevel", true);
  r.level->Value = 2;
  r.upgradeCurveInt = IntCurve(4, 10, 50);
  EXPECT_EQ(r.GetMyValueInt(), 30);
  // The custom lookup uses its argument and ignores the stored level 2.
  EXPECT_EQ(r.GetMyValueCustomInt(5), 60);
}
