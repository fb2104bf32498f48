/*
 * Keeps the game state and the ad views in step with the panel: shop state and no push view while
 * it is enabled, menu state and the push view afterwards. The channel decides whether the plaque
 * ad comes on opening or on closing.
 */
#include "game/shop/ShopPanel.h"

#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"

namespace ShopUI {

void ShopPanel::OnEnable() {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (ads) ads->ClosePushView();
  if (ads && GlobalDate::IsOPPOChannel() && !GlobalDate::signOpenShop)
    ads->OpenPlaqueAd(kPlacement, nullptr, false);
  // The flag holds back the opening ad for one opening only.
  GlobalDate::signOpenShop = false;
  GlobalDate::gameState = GlobalDate::GameState::SHOP;
}

void ShopPanel::CloseSho() {
  if (!GlobalDate::IsOPPOChannel())
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPlaqueAd(kPlacement, nullptr, false);
  gameObject().SetActive(false);
}

void ShopPanel::OnDisable() {
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPushView();
  GlobalDate::gameState = GlobalDate::GameState::MENU;
}

}  // namespace ShopUI
