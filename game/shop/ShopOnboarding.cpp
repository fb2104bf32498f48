/*
 * Presents the gift knife with its canvas and a native ad, and takes both off the screen on
 * closing by deactivating this object and closing the ad.
 */
#include "game/shop/ShopOnboarding.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/IntValue.h"
#include "game/shop/ShopData.h"

namespace ShopUI {

void ShopOnboarding::CheckIfEligible() {
  // The match is exact: with unlockLevel 5, levels 4 and 6 give nothing.
  if (!playerlevel || playerlevel->MyValue() != unlockLevel) return;
  if (myCanvas) myCanvas->SetEnabled(true);
  if (auto* sd = engine::FindObjectOfType<ShopData>(true)) sd->UnlockOnboardingKnife(kGiftKnife);
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenNativeAd();
}

void ShopOnboarding::OnClose() {
  gameObject().SetActive(false);
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->CloseNativeAd();
}

}  // namespace ShopUI
