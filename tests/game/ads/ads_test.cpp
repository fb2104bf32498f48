/*
 * Runs one ad manager against a simulated SDK and judges it by the calls in the simulator's
 * journal, the manager's public fields and the stored preferences. A test sets the simulator's
 * answers first (readiness, result, latency, stage permission), then makes the request, then steps
 * the runtime, because video results and closings are delivered while frames run. The simulator,
 * preferences, GlobalDate and time scale are shared by the whole process, so the fixture restores
 * them after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/sdk/SdkSimulator.h"
#include "game/ads/NativeAdManger.h"
#include "game/ads/SmallAdWidgets.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"
#include "tests/support/OwnedAssets.h"

namespace {

using engine::sdk::AdResult;

class AdsFixture : public ::testing::Test {
 protected:
  // The simulator and the preferences are emptied before the manager exists, so nothing it reads
  // at start-up comes from an earlier test.
  void SetUp() override {
    sim().Reset();
    engine::PlayerPrefs::DeleteAll();
    ads = engine::GameObject::Create("NativeAdManger")->AddComponent<NativeAdManger>();
  }
  void TearDown() override {
    sim().Reset();
    GlobalDate::ResetForProcess();
    // The back-key test pauses the game through the time scale; a test that stopped halfway would
    // otherwise hand the pause on to the next one.
    engine::Time::SetTimeScale(1);
    engine::PlayerPrefs::DeleteAll();
  }
  static engine::sdk::SdkSimulator& sim() { return engine::sdk::Sdk::Simulator(); }
  // An empty placement counts every call of that name. An entry without a placement field reads as
  // "", so a named filter skips it.
  int Count(const std::string& call, const std::string& placement = "") {
    int n = 0;
    for (const auto& e : sim().journal().Calls(call))
      if (placement.empty() || e.value("placement", "") == placement) ++n;
    return n;
  }
  // Two frames last about 0.03 s: enough for callbacks that are due at once, too short to matter
  // to the timers tested here, which run for tenths of a second or more.
  void Frames(int n = 2) {
    for (int i = 0; i < n; ++i) rt.Frame(1 / 60.f);
  }
  // Declared before the runtime: assets outlive the scene objects that point at them.
  OwnedAssets owned_;
  // The SDK system takes the runtime by reference, so it is declared after it: built later,
  // destroyed first.
  engine::Runtime rt;
  engine::sdk::SdkSystem sdk{rt};
  NativeAdManger* ads = nullptr;
};

TEST_F(AdsFixture, RewardedGrantsOnlyOnCompletedVideo) {
  struct Case {
    bool ready;
    AdResult result;
    int granted;
    const char* tip;
  } cases[] = {{false, AdResult::Success, 0, "视频广告未加载完成，请稍后再试！"},
               {true, AdResult::Success, 1, ""},
               {true, AdResult::Failed, 0, "视频广告未观看完整！"},
               {true, AdResult::NotReady, 0, ""}};
  for (const auto& c : cases) {
    sim().SetReady("shop_mfzs", c.ready);
    sim().SetResult("shop_mfzs", c.result);
    // Cleared for each case, or the tip of the case before could pass for this one's.
    ads->cur_tip.clear();
    int granted = 0, ended = 0;
    // The sum checks order as well as number. After a reward the end callback adds 2; run before
    // the reward it would add only 1, and run twice it would add 4. Without a reward it adds 1.
    ads->OpenAd("shop_mfzs", [&] { ++granted; }, [&] { ended += granted + 1; });
    Frames();
    EXPECT_EQ(granted, c.granted) << c.ready << " " << static_cast<int>(c.result);
    EXPECT_EQ(ads->cur_tip, c.tip);
    // The end of the request is told once whatever the result, after any reward.
    EXPECT_EQ(ended, 1 + c.granted) << c.ready << " " << static_cast<int>(c.result);
  }
}

TEST_F(AdsFixture, RewardOutlivesItsCaller) {
  // The caller's object goes away while the video plays; the reward still arrives once.
  sim().SetLatency(1);
  auto* caller = engine::GameObject::Create("Panel");
  int granted = 0;
  engine::Ref<engine::GameObject> ref(caller);
  // The callback carries a handle to the caller's object, so it still holds one to a destroyed
  // object when the video ends.
  ads->OpenAd("sign_mfzs", [&granted, ref] { ++granted; });
  engine::Destroy(caller);
  rt.Run(1.5f);
  // The first run already passes the 1 s latency; the second leaves time for a repeated grant,
  // which would make the count 2.
  rt.Run(1.5f);
  EXPECT_EQ(granted, 1);
}

TEST_F(AdsFixture, InterstitialPausedForTenSecondsAfterRewarded) {
  ads->OpenAd("level_win_mfzs", [] {});
  Frames();
  // With the two frames before it this is just over 9 s, still inside the pause; the 2 s run
  // further down brings it to about 11 s, past its end.
  rt.Run(9);
  bool followed = false;
  // A withheld interstitial still runs its follow-up, and does so before the call returns: no
  // frame is stepped before the check. Flow that waits for the follow-up must not hang.
  ads->OpenPlaqueAd(
      "level_win", [&] { followed = true; }, true);
  EXPECT_TRUE(followed);
  EXPECT_EQ(Count("open", "level_win"), 0);
  rt.Run(2);
  ads->OpenPlaqueAd("level_win", nullptr, true);
  EXPECT_EQ(Count("open", "level_win"), 1);
}

// Only a completed video starts the pause, so the interstitial opens two frames after the failed
// one.
TEST_F(AdsFixture, FailedVideoStartsNoPause) {
  sim().SetResult("level_win_mfzs", AdResult::Failed);
  ads->OpenAd("level_win_mfzs", [] {});
  Frames();
  ads->OpenPlaqueAd("level_win", nullptr, true);
  EXPECT_EQ(Count("open", "level_win"), 1);
}

// The last argument of OpenPlaqueAd decides whether the channel's refusal counts. With true the
// declined placement stays shut and the follow-up runs at once; with false it opens in spite of
// the refusal.
TEST_F(AdsFixture, StageControl) {
  sim().SetStageAllowed("level_fail", false);
  bool followed = false;
  ads->OpenPlaqueAd(
      "level_fail", [&] { followed = true; }, true);
  EXPECT_TRUE(followed);
  EXPECT_EQ(Count("open", "level_fail"), 0);
  followed = false;
  ads->OpenPlaqueAd(
      "level_fail", [&] { followed = true; }, false);
  EXPECT_EQ(Count("open", "level_fail"), 1);
  EXPECT_FALSE(followed);  // runs when the interstitial closes
  Frames();
  EXPECT_TRUE(followed);
}

// cur_time moves only when a tip is accepted. "x" repeated after 0.1 s is dropped, "y" at the same
// moment passes because the text differs, and "y" again 0.4 s later passes because the interval is
// over.
TEST_F(AdsFixture, TipRepeatsOnlyAfterPointThreeSeconds) {
  ads->PopTip("x");
  const float first = ads->cur_time;
  rt.Run(0.1f);
  ads->PopTip("x");
  EXPECT_EQ(ads->cur_time, first);
  ads->PopTip("y");
  EXPECT_GT(ads->cur_time, first);
  const float second = ads->cur_time;
  rt.Run(0.4f);
  ads->PopTip("y");
  EXPECT_GT(ads->cur_time, second);
}

// closePushPanel counts the holders that want the view hidden. Two closings make it 2, the first
// opening lowers it to 1 and shows nothing, and the second reaches 0 and shows the view. The two
// closings together send a single close to the SDK.
TEST_F(AdsFixture, PushViewNests) {
  ads->ClosePushView();
  ads->ClosePushView();
  ads->OpenPushView();
  EXPECT_EQ(ads->closePushPanel, 1);
  EXPECT_EQ(Count("openNativeWhenReady", "mini_video"), 0);
  ads->OpenPushView();
  EXPECT_EQ(ads->closePushPanel, 0);
  EXPECT_EQ(Count("openNativeWhenReady", "mini_video"), 1);
  ads->OpenPushView();  // unmatched: stays at 0 and shows the view again
  EXPECT_EQ(ads->closePushPanel, 0);
  EXPECT_EQ(Count("openNativeWhenReady", "mini_video"), 2);
  EXPECT_EQ(Count("close", "mini_video"), 1);
}

TEST_F(AdsFixture, BackKeyWithOwnDialog) {
  struct Case {
    const char* channel;
    int bannerCloses, bannerOpens;  // by the dialog's native ad and its closing
  } cases[] = {{"huawei", 0, 0}, {"xiaomi", 1, 1}, {"", 1, 1}};
  auto* panel = engine::GameObject::Create("exitPanel");
  ads->exitPanel = panel;
  for (const auto& c : cases) {
    // The counts below are per channel, so the calls of the case before must go.
    sim().journal().Clear();
    GlobalDate::channel = c.channel;
    // The banner is marked as open, which gives the dialog's native ad something to close. On
    // "xiaomi" it is closed and reopened; on "huawei" it is left alone.
    GlobalDate::isOpenBanner = true;
    panel->SetActive(false);
    GlobalDate::gameState = GlobalDate::GameState::MENU;
    ads->OnBackKey();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(ads->closePushPanel, 1);
    EXPECT_EQ(Count("open", "exit_game"), 1);
    ads->OnBackKey();  // a second press while it shows does nothing
    EXPECT_EQ(ads->closePushPanel, 1);
    EXPECT_EQ(Count("open", "exit_game"), 1);
    Frames();  // the native ad opens at the end of the frame, also while paused
    EXPECT_TRUE(ads->isOpenYs) << c.channel;
    // Closing must undo all that the key press did: the panel, the paused time scale and the hold
    // on the push view.
    ads->OnCloseExit();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ads->closePushPanel, 0);
    EXPECT_EQ(Count("close", "banner"), c.bannerCloses) << c.channel;
    EXPECT_EQ(Count("open", "banner"), c.bannerOpens) << c.channel;
  }
}

// If the channel has its own exit dialog, the key goes to the SDK and the game's panel stays
// hidden. While the window hook returns true the key does nothing, so the count stays at 1.
TEST_F(AdsFixture, BackKeyWithChannelDialogOrRedPacketWindow) {
  auto* panel = engine::GameObject::Create("exitPanel");
  panel->SetActive(false);
  ads->exitPanel = panel;
  sim().SetHasExitDialog(true);
  ads->OnBackKey();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Count("openExitDialog"), 1);
  NativeAdManger::isHongbaoWindowShowing = [] { return true; };
  ads->OnBackKey();
  EXPECT_EQ(Count("openExitDialog"), 1);
  // The hook is static and outlives the fixture, so it is taken out here.
  NativeAdManger::isHongbaoWindowShowing = nullptr;
}

// On "huawei" the second OpenBanner is ignored and the native ad leaves the banner up, giving 1
// opening. On "xiaomi" both calls open it and closing the native ad opens it again, giving 3.
TEST_F(AdsFixture, BannerAndNativeAdByChannel) {
  struct Case {
    const char* channel;
    int bannersOpened;
  } cases[] = {{"huawei", 1}, {"xiaomi", 3}};
  for (const auto& c : cases) {
    sim().journal().Clear();
    GlobalDate::channel = c.channel;
    GlobalDate::isOpenBanner = false;
    ads->OpenBanner();
    ads->OpenBanner();
    ads->OpenNativeAd();
    Frames();
    EXPECT_TRUE(ads->isOpenYs);
    EXPECT_EQ(Count("close", "banner"), std::string(c.channel) == "huawei" ? 0 : 1) << c.channel;
    ads->CloseNativeAd();
    EXPECT_EQ(Count("open", "banner"), c.bannersOpened) << c.channel;
  }
}

TEST_F(AdsFixture, NativeRectangleOn1080x1920) {
  engine::Screen::SetSize(1080, 1920);
  // The rectangle is cached, so the cache is dropped after the size changes; otherwise a result
  // for another screen could come back. For scale, 972 is nine tenths of the 1080 width and 54 is
  // half of what remains.
  NativeAdManger::ResetNativeAdCache();
  EXPECT_EQ(NativeAdManger::GetNativeAdPosAndSize(), (std::array<int, 4>{972, 544, 54, 1049}));
}

// Each kind of report goes out once for a level. The second failure comes after the success and is
// still not reported again.
TEST_F(AdsFixture, LevelStatisticsOncePerLevel) {
  ads->LevelEnterStat(5);
  ads->LevelEnterStat(5);
  ads->LevelFailStat(5);
  ads->LevelSueccessStat(5);
  ads->LevelFailStat(5);
  EXPECT_EQ(Count("levelStart"), 1);
  EXPECT_EQ(Count("levelFail"), 1);
  EXPECT_EQ(Count("levelFinish"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("levelEnter"), 5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("levelFail"), 5);
  EXPECT_TRUE(ads->LevelIsCompLetion(5));
  EXPECT_FALSE(ads->LevelIsCompLetion(6));
}

TEST_F(AdsFixture, StartGameReportsTheLevelAsItIs) {
  // The level is reported as the value holds it; with no report stored yet (the keys
  // absent), the first level, index 0, is reported too.
  struct Case {
    int index;
    const char* reported;
  };
  auto* level = owned_.Make<DataSystem::IntValue>("PlayerLevel");
  ads->level = level;
  // The order matters: index 0 runs while no key is stored, and index 3 then differs from the
  // stored 0, so it is reported as a new level.
  for (const Case c : {Case{0, "0"}, Case{3, "3"}}) {
    level->Value = c.index;
    ads->StartGameInfoTj(0);
    const auto events = sim().journal().Calls("statistics");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["event"], "self_Start");
    EXPECT_EQ(events.back()["attributes"]["level"], c.reported);
    EXPECT_EQ(events.back()["attributes"]["start"], "1");
    const auto starts = sim().journal().Calls("levelStart");
    ASSERT_FALSE(starts.empty()) << c.index;
    EXPECT_EQ(starts.back()["level"], c.reported);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("levelEnter"), c.index);
  }
  // The stage query still asks with the level number (index + 1).
  ads->OpenPlaqueAd("level_win", nullptr, true);
  const auto asks = sim().journal().Calls("stageAllowed");
  ASSERT_FALSE(asks.empty());
  EXPECT_EQ(asks.back()["level"], 4);
}

// Index 0 is a real level, so an absent key must not be taken for a stored 0, which would suppress
// its reports.
TEST_F(AdsFixture, FirstLevelResultsAreReportedWithNoKeyStored) {
  ads->LevelFailStat(0);
  ads->LevelSueccessStat(0);
  EXPECT_EQ(Count("levelFail"), 1);
  EXPECT_EQ(Count("levelFinish"), 1);
  EXPECT_TRUE(ads->LevelIsCompLetion(0));
}

TEST_F(AdsFixture, VideoIconFollowsVlogo) {
  for (const char* v : {"0", "1", ""}) {
    sim().SetSwitch("vlogo", v);
    auto* go = engine::GameObject::Create("Icon");
    // The object stays inactive until both switches are assigned, so the icon makes its choice
    // with them in place. Of the values tried, only "0" shows switchOn.
    go->SetActive(false);
    auto* on = engine::GameObject::Create("on");
    auto* off = engine::GameObject::Create("off");
    auto* icon = go->AddComponent<ADIconShow>();
    icon->switchOn = on;
    icon->switchOff = off;
    go->SetActive(true);
    EXPECT_EQ(on->activeSelf(), std::string(v) == "0") << v;
    EXPECT_EQ(off->activeSelf(), std::string(v) != "0") << v;
  }
}

}  // namespace
