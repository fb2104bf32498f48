/*
 * Both entry points end in RestartWith; the button goes through the ad manager when there is one
 * and restarts at once otherwise.
 */
#include "game/flow/RestartButton.h"

#include "game/ads/AdPlacements.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GameEvent.h"
#include "game/data/RestartScriptableObject.h"

void RestartButton::OnButtonClicked() {
  auto* restart = m_RestartObject;
  auto* event = m_GameEvent;
  auto run = [restart, event] { RestartWith(restart, event); };
  if (NativeAdManger* ads = NativeAdManger::Instance()) {
    ads->OpenPlaqueAd("restart_game", run, AdPlacements::StageControl("restart_game"));
  } else {
    run();
  }
}

void RestartButton::Restart() { RestartWith(m_RestartObject, m_GameEvent); }

// Each asset is optional: an unset one skips its own step, and the native ad is still closed.
void RestartButton::RestartWith(DataSystem::RestartScriptableObject* restart, DataSystem::GameEvent* event) {
  if (restart) restart->LoadScene(1);
  if (event) event->RaiseEmpty();
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->CloseNativeAd();
}
