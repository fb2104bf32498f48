#include <gtest/gtest.h>

#include <cmath>

#include "tests/content/app/GameRun.h"

namespace {

double Distance(const nlohmann::json& a, const nlohmann::json& b) {
  double sum = 0;
  for (int i = 0; i < 3; ++i) {
    const double d = a["position"][i].get<double>() - b["position"][i].get<double>();
    sum += d * d;
  }
  return std::sqrt(sum);
}

// The first hop of the test course comes down through its first target (as in the
// knife_cut scenario): the two halves fly apart, more than a knife's length within a
// second, and not at all before the cut.
TEST(CutPieces, HalvesOfACutTargetFlyApart) {
  app::Options o;
  o.seed = 3;
  app_test::GameRun game(o);
  ASSERT_EQ(game.Run("until state MENU 10\ntap\nuntil state PLAY 2\nwait 1.5\ntap\n"
                     "until event OnTargetCut 3\n"
                     "inspect Target_0_upper\ninspect Target_0_lower\nwait 1\n"
                     "inspect Target_0_upper\ninspect Target_0_lower\n"),
            0);
  const auto lines = game.Lines();
  ASSERT_EQ(lines.size(), 7u);
  for (size_t i = 3; i < 7; ++i) ASSERT_EQ(lines[i]["active"], true) << lines[i].dump();
  EXPECT_LT(Distance(lines[3], lines[4]), 0.05) << "the halves start together";
  constexpr double kKnifeLength = 1.2;
  EXPECT_GT(Distance(lines[5], lines[6]), kKnifeLength) << lines[5].dump() << " " << lines[6].dump();
}

}  // namespace
