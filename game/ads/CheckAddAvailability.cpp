/*
 * Runs the arrival in the menu in a fixed order, skipping the ads or the offline reward when their
 * manager or holder is absent.
 */
#include "game/ads/CheckAddAvailability.h"

#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"
#include "game/data/GlobalEventHolder.h"

void CheckAddAvailability::OpenQnPush() {
  if (NativeAdManger* ads = NativeAdManger::Instance()) {
    ads->OpenPushView();
    ads->OpenBanner();
  }
  // Set before the offers below, so code they run already sees MENU.
  GlobalDate::gameState = GlobalDate::GameState::MENU;
  if (GlobalDate::channel == "opposd" && checkShowHongbao) checkShowHongbao();
  if (DataSystem::GlobalEventHolder* holder = DataSystem::GlobalEventHolder::_aInstance())
    holder->PopOfflineReward();
}
