#include <gtest/gtest.h>

#include "engine/sdk/SdkSimulator.h"
#include "tests/content/app/GameRun.h"

namespace {

// A won level asks the publisher for its success interstitial once (ignoring its pacing),
// through the ads manager's answer to the success event.
TEST(AddsManagerWiring, AWonLevelRequestsTheSuccessInterstitialOnce) {
  app_test::GameRun game;
  ASSERT_EQ(game.Autoplay(1), 0);
  const auto lines = game.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]["result"], "win");
  const auto shows = engine::sdk::Sdk::Simulator().journal().Calls("showInterstitial");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0]["ignoreConditions"], true);
}

}  // namespace
