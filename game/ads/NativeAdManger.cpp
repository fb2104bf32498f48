/*
 * Sends rewarded and interstitial requests to ChannelAds once the build flags in GlobalDate and
 * the ad's own conditions allow it. A rewarded success moves openPlaqueAdTime ten seconds ahead,
 * and interstitial requests compare the clock with that time before they open anything. An
 * interstitial that is skipped still runs the caller's action, so the game flow goes on; a
 * rewarded video that is not ready runs only ended.
 */
#include "game/ads/NativeAdManger.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/AdTip.h"
#include "game/ads/ChannelAds.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"

namespace {
constexpr const char* kAdColor = "<color=#21FF16><b>";
constexpr const char* kColorEnd = "</b></color>";

// Wraps a result handler so a result delivered twice is acted on once.
std::function<void(int)> Once(std::function<void(int)> handler) {
  // The flag is shared because a std::function may be copied: all copies of the wrapper must see
  // the same flag.
  auto done = std::make_shared<bool>(false);
  return [done, handler = std::move(handler)](int result) {
    // The flag is set before the handler runs, so a result delivered again from inside the handler
    // stops here too.
    if (*done) return;
    *done = true;
    handler(result);
  };
}

void RunIf(const std::function<void()>& action) {
  if (action) action();
}
}  // namespace

void NativeAdManger::AwakeValidly() {
  // The check in OpenPlaqueAd is a strict less-than, so starting at the current time holds no
  // interstitial back.
  openPlaqueAdTime = AdClock::Now();
  m_timeScale = 1;
  closePushPanel = 0;
  DontDestroyOnLoad();
}

int NativeAdManger::LevelIndex() const { return level ? level->MyValue() : 0; }

bool NativeAdManger::IsHuawei() const { return GlobalDate::channel == "huawei"; }

bool NativeAdManger::IsAdReady(const std::string& adPos) {
  if (GlobalDate::isSucai || GlobalDate::isCommon) return true;
  if (!ChannelAds::HasAdService()) engine::Debug::LogError("Qn.ADManager.Instance is null");
  const bool ready = ChannelAds::IsReady(adPos);
  engine::Debug::Log(std::string(kAdColor) + "广告曝光:: " + kColorEnd + adPos + (ready ? "True" : "False"));
  // Each ready answer sends an event, so a caller that polled this every frame would send one per
  // frame.
  if (ready) ChannelAds::Event("ad_video_ready", {{"ad_pos", adPos}});
  return ready;
}

void NativeAdManger::OpenAd(const std::string& _adpos, std::function<void()> action,
                            std::function<void()> ended) {
  // Both callbacks run before OpenAd returns, as if the video had been watched.
  if (GlobalDate::isSucai || GlobalDate::isCommon) {
    RunIf(action);
    RunIf(ended);
    return;
  }
  if (!IsAdReady(_adpos)) {
    PopTip("视频广告未加载完成，请稍后再试！");
    RunIf(ended);
    return;
  }
  // The reward and the pause it starts belong to the request: they still apply when the
  // caller's panel or scene is gone by the time the video ends.
  engine::Ref<NativeAdManger> self(this);
  ChannelAds::Open(_adpos, Once([self, action = std::move(action), ended = std::move(ended)](int result) {
                     NativeAdManger* m = self.get();
                     // A result that is neither Failed nor Success shows no tip and grants
                     // nothing, but ended still runs below.
                     if (result == ChannelAds::Failed) {
                       if (m) m->PopTip("视频广告未观看完整！");
                     } else if (result == ChannelAds::Success && action) {
                       // Set before action runs, so an interstitial that action itself requests is
                       // already held back.
                       if (m) m->openPlaqueAdTime = AdClock::After(AdClock::Now(), 10);
                       action();
                     }
                     RunIf(ended);
                   }));
}

void NativeAdManger::OpenPlaqueAd(const std::string& adpos, std::function<void()> action,
                                  bool isStageControl) {
  if (GlobalDate::isCommon) {
    RunIf(action);
    return;
  }
  // After a video that ended at 12:00:00, a request at 12:00:09 skips the ad and one at 12:00:10
  // goes on.
  if (AdClock::Now() < openPlaqueAdTime) {
    engine::Debug::LogError("看完视频广告10秒内，不弹出插屏");
    RunIf(action);
    return;
  }
  // The stage query counts from one: index 0 is asked about as level 1.
  const int n = LevelIndex() + 1;
  const bool mayOpen = ChannelAds::MayOpenInLevel(adpos, n);
  engine::Debug::Log(std::string(kAdColor) + "打开插屏:: " + kColorEnd + adpos + "  " + std::to_string(n));
  // The channel's answer counts only for stage-controlled placements; the others open whatever it
  // says.
  if (isStageControl && !mayOpen) {
    RunIf(action);
    engine::Debug::Log("当前插屏，不显示");
    return;
  }
  ChannelAds::Open(adpos, Once([action = std::move(action)](int result) {
                     if (result == ChannelAds::Success) engine::Debug::LogError("关闭 插屏");
                     RunIf(action);
                   }));
}

void NativeAdManger::PopTip(const std::string& txt_tip) {
  // The same text within 0.3 seconds of cur_time is dropped, while a different text passes at
  // once.
  if (txt_tip == cur_tip && engine::Time::time() - cur_time < 0.3f) return;
  cur_tip = txt_tip;
  AdTip::Play(*this, txt_tip);
}
