#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/ads/AdBackend.h"
#include "game/ads/NativeAdManger.h"
#include "game/flow/GlobalDate.h"

namespace {

class AdsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    AdBackend::Install(nullptr);
    engine::PlayerPrefs::DeleteAll();
    ads = engine::GameObject::Create("NativeAdManger")->AddComponent<NativeAdManger>();
  }
  void TearDown() override {
    AdBackend::Install(nullptr);
    GlobalDate::channel.clear();
    GlobalDate::isOpenBanner = false;
    GlobalDate::gameState = GlobalDate::GameState::NONE;
    engine::PlayerPrefs::DeleteAll();
  }
  AdBackend& sdk() { return AdBackend::Current(); }
  int Opens(const std::string& placement) {
    int n = 0;
    for (const auto& e : sdk().journal)
      if (e["call"] == "open" && e["placement"] == placement) ++n;
    return n;
  }
  engine::Runtime rt;
  NativeAdManger* ads = nullptr;
};

TEST_F(AdsFixture, RewardedResults) {
  struct Case {
    bool ready;
    int result;
    int granted;
  } cases[] = {{false, ChannelAds::Success, 0},
               {true, ChannelAds::Success, 1},
               {true, ChannelAds::Failed, 0},
               {true, ChannelAds::NotReady, 0}};
  for (const auto& c : cases) {
    sdk().ready["shop_mfzs"] = c.ready;
    sdk().result["shop_mfzs"] = c.result;
    int granted = 0;
    ads->OpenAd("shop_mfzs", [&] { ++granted; });
    EXPECT_EQ(granted, c.granted) << c.ready << " " << c.result;
  }
}

TEST_F(AdsFixture, ResultArrivingTwiceGrantsOnce) {
  sdk().holdResults = true;
  int granted = 0;
  ads->OpenAd("skin_mfzs", [&] { ++granted; });
  auto again = sdk().pending;
  sdk().DeliverPending();
  for (auto& f : again) f();
  EXPECT_EQ(granted, 1);
}

TEST_F(AdsFixture, InterstitialPausedForTenSecondsAfterRewarded) {
  ads->OpenAd("level_win_mfzs", [] {});
  rt.Run(9);
  bool followed = false;
  ads->OpenPlaqueAd("level_win", [&] { followed = true; }, true);
  EXPECT_TRUE(followed);
  EXPECT_EQ(Opens("level_win"), 0);
  rt.Run(2);
  ads->OpenPlaqueAd("level_win", nullptr, true);
  EXPECT_EQ(Opens("level_win"), 1);
}

TEST_F(AdsFixture, StageControl) {
  sdk().stageAllowed["level_fail"] = false;
  bool followed = false;
  ads->OpenPlaqueAd("level_fail", [&] { followed = true; }, true);
  EXPECT_TRUE(followed);
  EXPECT_EQ(Opens("level_fail"), 0);
  ads->OpenPlaqueAd("level_fail", nullptr, false);
  EXPECT_EQ(Opens("level_fail"), 1);
}

TEST_F(AdsFixture, TipRepeatsOnlyAfterPointThreeSeconds) {
  ads->PopTip("x");
  const float first = ads->cur_time;
  rt.Run(0.1f);
  ads->PopTip("x");
  EXPECT_EQ(ads->cur_time, first);
  ads->PopTip("y");
  EXPECT_GT(ads->cur_time, first);
  rt.Run(0.4f);
  const float second = ads->cur_time;
  ads->PopTip("y");
  EXPECT_GT(ads->cur_time, second);
}

TEST_F(AdsFixture, PushViewNests) {
  ads->ClosePushView();
  ads->ClosePushView();
  ads->OpenPushView();
  EXPECT_EQ(ads->closePushPanel, 1);
  ads->OpenPushView();
  EXPECT_EQ(ads->closePushPanel, 0);
  ads->OpenPushView();  // unmatched: stays at 0 and shows the view again
  EXPECT_EQ(ads->closePushPanel, 0);
  int shown = 0;
  for (const auto& e : sdk().journal)
    if (e["call"] == "openNativeWhenReady" && e["placement"] == "mini_video") ++shown;
  EXPECT_EQ(shown, 2);
}

TEST_F(AdsFixture, BackKeyPausesWithOwnDialogAndNotOnChannelDialog) {
  auto* panel = engine::GameObject::Create("exitPanel");
  panel->SetActive(false);
  ads->exitPanel = panel;
  GlobalDate::gameState = GlobalDate::GameState::MENU;
  ads->OnBackKey();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(ads->closePushPanel, 1);
  ads->OnBackKey();  // second press while shown does nothing
  EXPECT_EQ(ads->closePushPanel, 1);
  ads->OnCloseExit();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  sdk().hasExitDialog = true;
  ads->OnBackKey();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AdsFixture, HuaweiKeepsBanner) {
  GlobalDate::channel = "huawei";
  ads->OpenBanner();
  ads->OpenBanner();
  ads->CloseNativeAd();
  EXPECT_EQ(Opens("banner"), 1);
}

TEST_F(AdsFixture, NativeRectangleOn1080x1920) {
  NativeAdManger::SetScreenSize(1080, 1920);
  const auto r = NativeAdManger::GetNativeAdPosAndSize();
  EXPECT_EQ(r, (std::array<int, 4>{972, 544, 54, 1049}));
}

TEST_F(AdsFixture, LevelStatisticsOncePerLevel) {
  ads->LevelEnterStat(5);
  ads->LevelEnterStat(5);
  ads->LevelFailStat(5);
  ads->LevelSueccessStat(5);
  ads->LevelFailStat(5);
  int enter = 0, fail = 0, finish = 0;
  for (const auto& e : sdk().journal) {
    if (e["call"] == "levelStart") ++enter;
    if (e["call"] == "levelFail") ++fail;
    if (e["call"] == "levelFinish") ++finish;
  }
  EXPECT_EQ(enter, 1);
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(finish, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("levelEnter"), 5);
  EXPECT_TRUE(ads->LevelIsCompLetion(5));
}

}  // namespace
