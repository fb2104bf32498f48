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
  if (!ads) return;
  engine::Ref<GetExtraMoneyRW> self(this);
  ads->OpenAd("shop_mfzs", [self] {
    QuilloManagers::AddsManager* m = self ? self->adsManager.get() : nullptr;
    if (!m) m = engine::FindObjectOfType<QuilloManagers::AddsManager>();
    if (m) m->ShowRWGetExtraMoney();
  });
}

void GetExtraMoneyRW::ExtraMoneyRarned() {
  engine::Debug::LogError("Extra money earned");
  if (extraScoreValue) extraScoreValue->SetMyValue(5000);
}
