/*
 * Turns minutes away into a coin offer and pays it through the plain button or the video. Both
 * ways end in Pay, which restarts the time away, adds the coins and closes the panel. The open_
 * flag is what limits an opening to one payment: both ways test it and Close clears it.
 */
#include "game/daily/OffLinePanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"

void OffLinePanel::Awake() {
  if (!mainScore) engine::Debug::LogError(gameObject().name() + ": OffLinePanel.mainScore is not set");
  if (!_canvas) engine::Debug::LogError(gameObject().name() + ": OffLinePanel._canvas is not set");
}

void OffLinePanel::OpenPanel(int minute) {
  // One coin per minute within 0 to 200: 35 minutes offer 35 coins, 350 offer 200, and a negative
  // count offers none.
  rewardCoin_ = std::clamp(minute, 0, kMaxCoins);
  NativeAdManger* ads = NativeAdManger::Instance();
  if (ads && GlobalDate::IsOPPOChannel()) ads->OpenPlaqueAd(kPlacement, nullptr, true);
  // Reopening over an open panel keeps one push-view hold.
  if (ads && !open_ && GlobalDate::gameState == GlobalDate::GameState::MENU) ads->ClosePushView();
  if (ads) ads->OpenNativeAd();
  if (rewardText) rewardText->SetText("+" + std::to_string(rewardCoin_));
  if (rvButton) rvButton->SetActive(ads && ads->IsAdReady(kVideoPlacement));
  if (normalButton) normalButton->SetActive(false);
  engine::Ref<OffLinePanel> self(this);
  // The plain button follows 2.5 seconds after the panel opens. The Ref is tested in the callback
  // because the panel may be gone by then.
  Invoke("ShowNormalButton", kSingleButtonDelay, [self] {
    if (self && self->normalButton) self->normalButton->SetActive(true);
  });
  open_ = true;
  if (_canvas) _canvas->SetEnabled(true);
}

void OffLinePanel::NormalGetReward() {
  if (!open_) return;
  Pay(rewardCoin_);
  NativeAdManger* ads = NativeAdManger::Instance();
  if (ads && !GlobalDate::IsOPPOChannel()) ads->OpenPlaqueAd(kPlacement, nullptr, true);
}

void OffLinePanel::RvGetReward() {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (!open_ || !ads) return;
  engine::Ref<OffLinePanel> self(this);
  ads->OpenAd(kVideoPlacement, [self] {
    // The video can end after the plain reward was taken, so open_ is tested again here. The cap
    // applies before doubling, so an offer of 200 pays 400.
    if (self && self->open_) self->Pay(2 * self->rewardCoin_);
  });
}

void OffLinePanel::Pay(int coins) {
  // The absence is paid for: the time away restarts now, committed with the coins, so a
  // start after a crash does not offer the same minutes again.
  engine::PlayerPrefs::SetString(DataSystem::GlobalEventHolder::kPauseTimeKey,
                                 engine::DateTime::Now().ToString());
  if (mainScore) mainScore->SetMyValue(mainScore->MyValue() + coins);
  engine::PlayerPrefs::Save();
  Close();
}

void OffLinePanel::Close() {
  open_ = false;
  // Pay received its amount by value, so clearing the offer here cannot change what was paid.
  rewardCoin_ = 0;
  // Nothing is on offer until the next opening.
  if (rewardText) rewardText->SetText("");
  for (const auto& button : {normalButton, rvButton})
    if (button) button->SetActive(false);
  NativeAdManger* ads = NativeAdManger::Instance();
  if (ads && GlobalDate::gameState == GlobalDate::GameState::MENU) ads->OpenPushView();
  if (ads) ads->CloseNativeAd();
  // Drops a pending ShowNormalButton, which would otherwise show the button on a closed panel, or
  // too early in an opening that follows at once.
  CancelInvoke();
  if (_canvas) _canvas->SetEnabled(false);
}
