/*
 * Ties the button's visibility to the readiness of "shop_mfzs" and a press to one video. Readiness
 * is sampled in OnEnable and not polled, so it is refreshed only when the component is enabled
 * again.
 */
#include "game/ads/GetExtraMoneyRW.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/ads/AddsManager.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/IntValue.h"

void GetExtraMoneyRW::ShowButton() {
  if (moneyButtonHolder) moneyButtonHolder->SetActive(testAvailability);
}

void GetExtraMoneyRW::Start() {
  adsManager = engine::FindObjectOfType<QuilloManagers::AddsManager>();
  ShowButton();
}

void GetExtraMoneyRW::OnEnable() {
  NativeAdManger* ads = NativeAdManger::Instance();
  testAvailability = ads && ads->IsAdReady("shop_mfzs");
  if (!adsManager) adsManager = engine::FindObjectOfType<QuilloManagers::AddsManager>();
  ShowButton();
}

void GetExtraMoneyRW::GetExtraMoney() {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (!ads || pending_) return;
  // Set before OpenAd, because a callback that runs inside that call would clear it too early and
  // leave the button blocked.
  pending_ = true;
  engine::Ref<GetExtraMoneyRW> self(this);
  // Copied out so the reward can be paid without this component; the IntValue itself must outlive
  // the ad.
  DataSystem::IntValue* extraScore = extraScoreValue;
  ads->OpenAd(
      "shop_mfzs",
      [self, extraScore] {
        QuilloManagers::AddsManager* m = self ? self->adsManager.get() : nullptr;
        // The cached manager may have gone with its scene, so the current one is looked up.
        if (!m) m = engine::FindObjectOfType<QuilloManagers::AddsManager>();
        if (m) m->ShowRWGetExtraMoney();
        Earn(extraScore);
      },
      [self] {
        if (self) self->pending_ = false;
      });
}

void GetExtraMoneyRW::ExtraMoneyRarned() { Earn(extraScoreValue); }

void GetExtraMoneyRW::Earn(DataSystem::IntValue* extraScore) {
  engine::Debug::LogError("Extra money earned");
  // Assigns instead of adding: two rewards in a row leave 5000, not 10000.
  if (extraScore) extraScore->SetMyValue(5000);
}
