#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/SdkSimulator.h"
#include "game/abtest/RemoteConfigLoader.h"
#include "game/data/GlobalDate.h"
#include "game/flow/LoadingPanel.h"
#include "game/flow/MainSceneLoader.h"

namespace {

// Scene 0 holds the screen under test; scene 1 records when it is built.
struct LoadingFixture : ::testing::Test {
  void SetUp() override {
    engine::sdk::Sdk::Simulator().Reset();
    RemoteConfigLoader::ResetForProcess();
    engine::SceneManager::Instance().Register(1, "Game", [this] { ++gameBuilt; });
  }
  void TearDown() override {
    engine::sdk::Sdk::Simulator().Reset();
    RemoteConfigLoader::ResetForProcess();
    GlobalDate::ResetForProcess();
  }
  engine::Runtime rt;
  engine::sdk::SdkSystem sdk{rt};
  int gameBuilt = 0;
};

TEST_F(LoadingFixture, LoadingPanelCountsUpInWholePercents) {
  engine::sdk::Sdk::Simulator().SetChannel("oppo");
  // Kept across the load, so its last text can be read after the game scene is built.
  engine::Ref<LoadingPanel> panel = engine::GameObject::Create("LoadingPanel")->AddComponent<LoadingPanel>();
  engine::DontDestroyOnLoad(&panel->gameObject());
  rt.Frame(1 / 60.f);
  EXPECT_EQ(panel->shownText(), "正在加载中......(5%)");
  rt.Run(0.45f);
  EXPECT_EQ(panel->shownText(), "正在加载中......(5%)");
  EXPECT_FLOAT_EQ(panel->shownFill(), 0.05f);
  std::vector<int> shown;
  while (!gameBuilt && shown.size() < 1000) {
    rt.Frame(1 / 60.f);
    const std::string t = panel ? panel->shownText() : "";
    const auto open = t.find('('), pct = t.find('%');
    if (open != std::string::npos && pct != std::string::npos)
      shown.push_back(std::stoi(t.substr(open + 1, pct - open - 1)));
  }
  EXPECT_EQ(gameBuilt, 1);
  ASSERT_FALSE(shown.empty());
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1], shown[i]);
  EXPECT_EQ(shown.back(), 100);
  // About 5.5 s in all, whatever the real load takes.
  EXPECT_NEAR(engine::Time::time(), 5.5f, 0.2f);
  // The channel is kept as the SDK names it, so the channel tests hold after start-up.
  EXPECT_TRUE(GlobalDate::IsOPPOChannel());
}

TEST(MainSceneLoader, WaitsForTheBarAndTheRemoteSettings) {
  struct Case {
    double initDelay;
    float atLeast, atMost;  // when the game scene builds
  } cases[] = {{0, 0.9f, 1.4f}, {3, 2.9f, 3.4f}, {-1, 4.9f, 5.4f}};
  for (const auto& c : cases) {
    engine::Runtime local;
    engine::sdk::SdkSystem localSdk(local);
    engine::sdk::Sdk::Simulator().Configure({{"publisher", {{"initDelay", c.initDelay}}}});
    RemoteConfigLoader::ResetForProcess();
    int built = 0;
    engine::SceneManager::Instance().Register(1, "Game", [&] { ++built; });
    engine::sdk::Sdk::Simulator().journal().Clear();
    engine::GameObject::Create("RemoteConfigLoader")->AddComponent<RemoteConfigLoader>();
    auto* screen = engine::GameObject::Create("MainSceneLoader")->AddComponent<MainSceneLoader>();
    float builtAt = -1;
    float lastBar = 0;
    bool monotonic = true;
    for (int i = 0; i < 8 * 60 && builtAt < 0; ++i) {
      local.Frame(1 / 60.f);
      if (built) {
        builtAt = engine::Time::time();
      } else {
        monotonic = monotonic && screen->barValue() >= lastBar && screen->barValue() <= 1;
        lastBar = screen->barValue();
      }
    }
    EXPECT_TRUE(monotonic) << c.initDelay;
    EXPECT_GE(builtAt, c.atLeast) << c.initDelay;
    EXPECT_LE(builtAt, c.atMost) << c.initDelay;
    // The screen reports itself on start and the home screen when the game scene replaces it.
    const auto stats = engine::sdk::Sdk::Simulator().journal().Calls("statistics");
    ASSERT_EQ(stats.size(), 2u) << c.initDelay;
    EXPECT_EQ(stats[0]["event"], "app_loading_show");
    EXPECT_EQ(stats[1]["event"], "app_home_show");
  }
  engine::sdk::Sdk::Simulator().Reset();
  RemoteConfigLoader::ResetForProcess();
}

}  // namespace
