/*
 * Runs the calendar from two stored values, the next day to claim and the time of the last claim.
 * Init derives from them whether a day is open, sets up the tiles and picks the one to pay;
 * opening the panel then reveals the buttons, whose clicks lead to ClaimReward. The todayCanSign
 * flag guards the payment: ClaimReward clears it before doing anything else, and Init alone can
 * set it again.
 */
#include "game/daily/SignPanel.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/NativeAdManger.h"
#include "game/daily/DailyClock.h"
#include "game/daily/SignItem.h"

void SignPanel::Awake() {
  if (!normalButton) engine::Debug::LogError(gameObject().name() + ": SignPanel.normalButton is not set");
  if (!doubleButton) engine::Debug::LogError(gameObject().name() + ": SignPanel.doubleButton is not set");
  if (signItems.empty()) engine::Debug::LogError(gameObject().name() + ": SignPanel.signItems is empty");
}

void SignPanel::Start() {
  engine::Ref<SignPanel> self(this);
  if (normalButton)
    normalButton->onClick.AddListener([self] {
      if (self) self->ClaimReward(false);
    });
  if (doubleButton)
    doubleButton->onClick.AddListener([self] {
      NativeAdManger* ads = NativeAdManger::Instance();
      if (!self || !ads) return;
      // The reward is given from the callback, when the panel may be gone or the day already
      // claimed; the Ref covers the first case and ClaimReward's own test the second.
      ads->OpenAd(kVideoPlacement, [self] {
        if (self) self->ClaimReward(true);
      });
    });
}

void SignPanel::OpenSignPanel() {
  if (NativeAdManger* ads = NativeAdManger::Instance(); ads && !open_) ads->ClosePushView();
  open_ = true;
  HideButtons();
  Init();
  gameObject().SetActive(true);
  // Stops a reveal still waiting from an earlier opening, which could show the normal button
  // before this opening's delay is over.
  StopAllCoroutines();
  StartCoroutine(RevealButtons());
}

void SignPanel::CloseSignPanel() {
  if (!open_) return;
  open_ = false;
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPushView();
  gameObject().SetActive(false);
}

void SignPanel::Init() {
  today = engine::PlayerPrefs::GetInt(kTodayKey, 1);
  // Day 4 is valid: it means day 3 was claimed and the cycle waits for its restart.
  if (today < 1 || today > 4) {
    engine::Debug::LogError(std::string(kTodayKey) + " " + std::to_string(today) +
                            " is outside 1..4; using 1");
    today = 1;
    engine::PlayerPrefs::SetInt(kTodayKey, 1);
  }
  // A damaged time counts as a claim just now: the next day opens 24 hours later.
  signTime = DailyClock::ReadStoredTime(kTimeKey, engine::DateTime::MinValue(), engine::DateTime::Now());
  // Counts whole days: 23 hours 59 minutes give 0 and 24 hours give 1. With no stored claim the
  // time reads as the minimum date, so the first day is open at once.
  const int d = (engine::DateTime::Now() - signTime).Days();
  todayCanSign = d > 0;
  // The cycle restarts only when a new day opens; until then the 4 keeps the three tiles marked as
  // claimed.
  if (d > 0 && today == 4) {
    today = 1;
    engine::PlayerPrefs::SetInt(kTodayKey, 1);
  }
  rewardItem = nullptr;
  if (signedTip) signedTip->SetActive(!todayCanSign);
  for (SignItem* item : signItems) {
    if (!item) continue;
    item->Init(today, todayCanSign);
    if (todayCanSign && item->day == today) rewardItem = item;
  }
}

void SignPanel::HideButtons() {
  for (engine::Button* b : {normalButton, doubleButton})
    if (b) b->gameObject().SetActive(false);
}

engine::Routine SignPanel::RevealButtons() {
  NativeAdManger* ads = NativeAdManger::Instance();
  const bool ready = ads && ads->IsAdReady(kVideoPlacement);
  // If no video is ready, the normal button appears without delay; otherwise the double button has
  // two seconds alone.
  const bool showDouble = todayCanSign && ready;
  if (doubleButton) doubleButton->gameObject().SetActive(showDouble);
  if (showDouble) co_await engine::WaitForSeconds{kSingleButtonDelay};
  if (normalButton) normalButton->gameObject().SetActive(todayCanSign);
}

void SignPanel::ClaimReward(bool isDouble) {
  if (!todayCanSign) return;
  todayCanSign = false;
  CloseSignPanel();
  // The tile is kept in a local because Init below leaves rewardItem null, while the knife window
  // still needs it.
  SignItem* paid = rewardItem;
  rewardItem = nullptr;
  // The claim is written first: the balance's own save then commits both together, so a
  // crash cannot leave coins paid for a day that is still open.
  engine::PlayerPrefs::SetInt(kTodayKey, today + 1);
  engine::PlayerPrefs::SetString(kTimeKey, engine::DateTime::Now().ToString());
  if (paid) paid->ClaimReward(isDouble);
  engine::PlayerPrefs::Save();
  HideButtons();
  // The claim time was just written, so this pass finds no full day gone and redraws the tiles
  // with the day closed.
  Init();
  if (paid && paid->isKnivas && paid->kniveReward())
    ShowRewardKnive(paid->kniveReward()->icon, paid->kniveReward()->color);
}

void SignPanel::ShowRewardKnive(const std::shared_ptr<engine::Texture>& _sprite, engine::Color tint) {
  if (getIcon) {
    if (_sprite) getIcon->SetTexture(_sprite);
    getIcon->SetColor(tint);
  }
  if (getPanel) getPanel->SetActive(true);
}
