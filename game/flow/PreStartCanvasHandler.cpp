#include "game/flow/PreStartCanvasHandler.h"

#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"

void PreStartCanvasHandler::OnInitialized(std::function<void()> onInitialiezd) {
  onInitializedPending = std::move(onInitialiezd);
}

void PreStartCanvasHandler::InitializedAndReady() {
  if (NativeAdManger* ads = NativeAdManger::Instance()) {
    ads->ClosePushView();
    ads->StartGameInfoTj(0);
  }
  GlobalDate::requestedExtraLife = false;
  GlobalDate::gameState = GlobalDate::GameState::PLAY;
  // Cleared before the call: completing the chain twice would skip ahead of it.
  auto pending = std::exchange(onInitializedPending, nullptr);
  if (pending) pending();
}
