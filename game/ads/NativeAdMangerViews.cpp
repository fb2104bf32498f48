// The ads that stay on screen (native ad, banner, push view), the back key and the native
// rectangle.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/ChannelAds.h"
#include "game/ads/NativeAdManger.h"
#include "game/ads/ScreenRects.h"
#include "game/data/GlobalDate.h"

namespace {
constexpr const char* kNative = "load_msg";
constexpr const char* kBanner = "banner";
constexpr const char* kPush = "mini_video";

bool InMenu() { return GlobalDate::gameState == GlobalDate::GameState::MENU; }
}  // namespace

void NativeAdManger::OpenNativeAd(float /*dealy*/) {
  // The manager is passed as a parameter, not captured: parameters are copied into the coroutine's
  // frame, while captures would die with the temporary lambda at the first suspension.
  StartCoroutine([](engine::Ref<NativeAdManger> self) -> engine::Routine {
    co_await engine::WaitForEndOfFrame{};
    // The manager may have been destroyed during the wait, so it is looked up again before use.
    NativeAdManger* m = self.get();
    if (!m || !m->IsAdReady(kNative)) co_return;
    ChannelAds::OpenNativeWhenReady(kNative, ScreenRects::Of(m->ysPlane));
    m->isOpenYs = true;
    // Outside Huawei the banner gives way to the native ad, and CloseNativeAd brings it back.
    if (!m->IsHuawei()) m->CloseBanner();
  }(engine::Ref<NativeAdManger>(this)));
}

void NativeAdManger::CloseNativeAd() {
  ChannelAds::Close(kNative);
  isOpenYs = false;
  if (!IsHuawei()) OpenBanner();
}

void NativeAdManger::ClearNativeAd() {
  if (!isOpenYs) return;
  engine::Debug::Log("清理原生");
  CloseNativeAd();
  openYsViewNum = 0;
  noOpenYsViewNum = 0;
}

void NativeAdManger::OpenNoYsView() {
  // Hides the ad but leaves isOpenYs set, which is how CloseNoYsView knows there is an ad to bring
  // back.
  if (isOpenYs) ChannelAds::Close(kNative);
}

void NativeAdManger::CloseNoYsView() {
  // The rectangle is measured again, so the ad returns to where ysPlane is now.
  if (isOpenYs) ChannelAds::OpenNativeNow(kNative, ScreenRects::Of(ysPlane));
}

void NativeAdManger::OpenBanner() {
  // On Huawei a call does nothing while isOpenBanner is set; elsewhere each call reaches the
  // channel.
  if (GlobalDate::isOpenBanner && IsHuawei()) return;
  engine::Debug::Log("OpenBanner");
  ChannelAds::OpenWithoutCallback(kBanner);
  GlobalDate::isOpenBanner = true;
}

void NativeAdManger::CloseBanner() { ChannelAds::Close(kBanner); }

void NativeAdManger::ClosePushView() {
  // Only the outermost close reaches the channel. Two closes raise the count to 2; the first
  // OpenPushView lowers it to 1 and returns, the second reaches 0 and shows the view.
  if (closePushPanel <= 0) {
    engine::Debug::Log("ClosePushView");
    ChannelAds::Close(kPush);
  }
  ++closePushPanel;
}

void NativeAdManger::OpenPushView() {
  --closePushPanel;
  if (closePushPanel > 0) return;
  // An open without a matching close would leave -1, and the next close and open would then be
  // miscounted; the count restarts from zero.
  closePushPanel = 0;
  engine::Debug::Log("OpenPushView");
  if (!ChannelAds::HasAdService()) engine::Debug::LogError("Qn.ADManager.Instance is null");
  ChannelAds::OpenNativeWhenReady(kPush, ScreenRects::Of(m_push));
}

void NativeAdManger::Update() {
  if (engine::Input::Instance().BackDown()) OnBackKey();
}

void NativeAdManger::OnBackKey() {
  // The checks run in order of precedence: a showing red-packet window swallows the key, then the
  // channel's own dialog is used if it has one, and only then the game's panel.
  if (isHongbaoWindowShowing && isHongbaoWindowShowing()) return;
  if (ChannelAds::HasExitDialog()) {
    engine::Debug::Log("---IsSupportExit");
    ChannelAds::OpenExitDialog();
    return;
  }
  // A second press while the panel is open must stop here, or the frozen scale 0 would be saved as
  // the one to restore.
  if (exitPanel && exitPanel->activeSelf()) return;
  engine::Debug::Log("---Not SupportExit");
  m_timeScale = engine::Time::timeScale();
  engine::Time::SetTimeScale(0);
  // Counts as one close of the push view; OnCloseExit makes the matching open under the same menu
  // test.
  if (InMenu()) ClosePushView();
  if (exitPanel) exitPanel->SetActive(true);
  OpenPlaqueAd("exit_game", nullptr, AdPlacements::StageControl("exit_game"));
  OpenNativeAd();
}

void NativeAdManger::OnCloseExit() {
  if (InMenu()) OpenPushView();
  if (exitPanel) exitPanel->SetActive(false);
  // The value -1 marks the scale as already restored, so closing again cannot bring back an old
  // one. Paused from 1, the saved 1 differs from the current 0, is applied, and the field becomes
  // -1.
  if (m_timeScale != -1 && m_timeScale != engine::Time::timeScale()) {
    engine::Time::SetTimeScale(m_timeScale);
    m_timeScale = -1;
  }
  CloseNativeAd();
}

void NativeAdManger::OnCloseGame() { ChannelAds::ExitProcess(0); }

void NativeAdManger::OpenGM() {
  if (GM) GM->SetActive(true);
  CloseNativeAd();
}

engine::Vector2 NativeAdManger::NativeSizeFor(int width) {
  // Integer division drops the last digit first: widths 1080 and 1085 both give 108 * 9 = 972, and
  // a height of 544.32 cut to 544.
  const int w = (width / 10) * 9;
  const int h = static_cast<int>(w * 0.56f);
  return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vector2 NativeAdManger::GetNativeAdSize() { return NativeSizeFor(engine::Screen::width()); }

engine::Vector2 NativeAdManger::GetNativeAdPos(float ratio) {
  const engine::Vector2 size = GetNativeAdSize();
  const int x = static_cast<int>((engine::Screen::width() - size.x) * 0.5f);
  // The ratio is in tenths of the screen height. On 1080 by 1920 with ratio 1.7, y is 1920 - 326.4
  // - 544 = 1049.6, cut to 1049, and x is 54.
  const int y = static_cast<int>(engine::Screen::height() - (engine::Screen::height() / 10) * ratio - size.y);
  return {static_cast<float>(x), static_cast<float>(y)};
}

engine::Vector2 NativeAdManger::NativeAdSize() {
  // Size and position are filled together, so one flag covers both.
  if (!nativeCached_) {
    nativeSize = GetNativeAdSize();
    nativePos = GetNativeAdPos(1.7f);
    nativeCached_ = true;
  }
  return nativeSize;
}

engine::Vector2 NativeAdManger::NativeAdPos() {
  // Called only to fill the cache; without it the first read would return a zero position.
  NativeAdSize();
  return nativePos;
}

std::array<int, 4> NativeAdManger::GetNativeAdPosAndSize() {
  const engine::Vector2 size = NativeAdSize();
  const engine::Vector2 pos = NativeAdPos();
  // The order is width, height, x, y.
  return {static_cast<int>(size.x), static_cast<int>(size.y), static_cast<int>(pos.x),
          static_cast<int>(pos.y)};
}

// The old values stay in place until the next read computes new ones.
void NativeAdManger::ResetNativeAdCache() { nativeCached_ = false; }
