/*
 * Runs a loading screen whose bar follows a clock, not the load's own progress. Start records the
 * channel and launches the routine, which holds the scene back until the count is done. Each step
 * goes through Show, which keeps the fill and text for the getters and pushes them to the widgets.
 */
#include "game/flow/LoadingPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/ChannelAds.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"
#include "game/flow/LoadingDisplay.h"

namespace {
std::string Percent(int p) { return "正在加载中......(" + std::to_string(p) + "%)"; }
}  // namespace

void LoadingPanel::Start() {
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->ShowLoadingTj();
  GlobalDate::channel = ChannelAds::ChannelName();
  engine::Debug::Log("渠道：" + GlobalDate::channel);
  StartCoroutine(LoadYourAsyncScene());
}

void LoadingPanel::OnDestroy() {
  // Instance() is called only once a manager is known to exist.
  if (NativeAdManger::IsInstantiated()) NativeAdManger::Instance()->ShowgameMenu();
}

engine::Routine LoadingPanel::LoadYourAsyncScene() {
  Show(0.05f, Percent(5));
  async = engine::SceneManager::LoadSceneAsync(1);
  async->SetAllowSceneActivation(false);
  co_await engine::WaitForSecondsRealtime{0.5f};
  float elapsed = 0;
  const float duration = 5, start = 0.05f, end = 1;
  while (true) {
    // Halfway, at 2.5 seconds, v is 0.05 + 0.95 * 0.5 = 0.525, shown as 52%.
    const float v = start + (end - start) * std::min(1.0f, elapsed / duration);
    const int p = std::clamp(static_cast<int>(v * 100), 0, 100);
    curProgressValue = p;
    Show(v, Percent(p));
    elapsed += engine::Time::deltaTime();
    // v passes 0.99 at about 4.95 seconds, so the count can end before the full duration; the text
    // is then set to 100%.
    if (v > 0.99f || elapsed >= duration) {
      async->SetAllowSceneActivation(true);
      Show(v, Percent(100));
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

void LoadingPanel::Show(float fill, const std::string& text) {
  shownFill_ = fill;
  shownText_ = text;
  LoadingDisplay::SetFill(sliderBar, fill);
  if (loadingText) loadingText->SetText(text);
}
