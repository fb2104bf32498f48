/*
 * Loads scene 1 in the background and lets it activate when three conditions meet. Start
 * subscribes to the remote settings notice, begins the load with activation held back, and
 * launches ProcessLoading. Update moves the bar, and ProcessLoading polls every 0.1 seconds for a
 * full bar, a finished load and remoteReady_.
 */
#include "game/flow/MainSceneLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/abtest/RemoteConfigLoader.h"
#include "game/ads/ChannelAds.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"

void MainSceneLoader::Start() {
  GlobalDate::channel = ChannelAds::ChannelName();
  initFinished_ = RemoteConfigLoader::OnInitFinishedEvent.Subscribe([this] { EventOnInitFinished(); });
  // The notice may have come before this screen started (an SDK that answers at once);
  // waiting for it again would hold the game on this screen for good.
  if (RemoteConfigLoader::IsInitFinished()) EventOnInitFinished();
  async = engine::SceneManager::LoadSceneAsync(1);
  async->SetAllowSceneActivation(false);
  StartCoroutine(ProcessLoading());
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->ShowLoadingTj();
}

void MainSceneLoader::Update() {
  if (!async) return;
  // A load progress of 0.9 counts as complete, as in ProcessLoading. At 0.45 endLoad is capped at
  // 0.5, however much time has passed.
  endLoad = std::min(endLoad + engine::Time::deltaTime() * m_LoadingTimeFactor, async->progress() / 0.9f);
  if (!async->allowSceneActivation()) {
    barValue_ = std::clamp(m_LoadingCurve.Evaluate(endLoad), 0.0f, 1.0f);
    if (loadingBar) loadingBar->SetValueWithoutNotify(barValue_);
  }
}

engine::Routine MainSceneLoader::ProcessLoading() {
  while (true) {
    co_await engine::WaitForSeconds{0.1f};
    // barValue_ is the curve's output, so the authored curve has to reach 1 for the scene to
    // activate.
    if (barValue_ >= 1 && remoteReady_ && async && async->progress() >= 0.9f) {
      engine::Debug::LogError("ProcessLoading");
      async->SetAllowSceneActivation(true);
      co_return;
    }
  }
}

void MainSceneLoader::OnDestroy() {
  // The subscribed callback captures this, so the subscription is dropped before the component
  // goes.
  initFinished_.Reset();
  if (NativeAdManger::IsInstantiated()) NativeAdManger::Instance()->ShowgameMenu();
}
