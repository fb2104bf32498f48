/*
 * Offers a challenge run, free or after a rewarded video, and launches it. OpenChallengePanel
 * compares the stored day with the clock, records today when the free start is due and picks the
 * button to show; both buttons lead to StartChallengeMode, which closes the panel, sets the
 * challenge flag and loads the scene. isOpen_ keeps the push view's close and open calls in pairs.
 */
#include "game/daily/ChallengePanel.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdManger.h"
#include "game/daily/DailyClock.h"
#include "game/data/GlobalDate.h"
#include "game/data/RestartScriptableObject.h"

void ChallengePanel::Awake() {
  if (!panel) engine::Debug::LogError(gameObject().name() + ": ChallengePanel.panel is not set");
  if (!RestartScene)
    engine::Debug::LogError(gameObject().name() + ": ChallengePanel.RestartScene is not set");
}

void ChallengePanel::Start() {
  engine::Ref<ChallengePanel> self(this);
  if (btnStart)
    btnStart->onClick.AddListener([self] {
      if (self) self->StartChallengeMode();
    });
  if (btnAdWatch)
    btnAdWatch->onClick.AddListener([self] {
      NativeAdManger* ads = NativeAdManger::Instance();
      if (!self || !ads) return;
      ads->OpenAd(kVideoPlacement, [self] {
        if (self) self->StartChallengeMode();
      });
    });
}

void ChallengePanel::OpenChallengePanel() {
  if (time) time->SetText(DailyClock::CountdownText());
  // Opening an already open panel refreshes its text and buttons but must not close the push view
  // a second time, since ClosePanel opens it only once.
  const bool wasOpen = isOpen_;
  isOpen_ = true;
  const engine::DateTime midnight = DailyClock::TodayMidnight();
  // A damaged date reads as today's: today's free start counts as given.
  const engine::DateTime last =
      DailyClock::ReadStoredTime(kLastTimeKey, engine::DateTime::MinValue(), midnight);
  // The stored value is a midnight, so whole days follow the calendar: with Monday 00:00 stored,
  // Monday 18:00 gives 0.75 and Tuesday 00:00 gives 1.
  const double d = (engine::DateTime::Now() - last).TotalDays();
  if (d >= 1) {
    engine::PlayerPrefs::SetString(kLastTimeKey, midnight.ToString());
    engine::PlayerPrefs::Save();
  }
  NativeAdManger* ads = NativeAdManger::Instance();
  // Uses d from before the write above, so the free button still shows on the opening that used
  // the start up.
  if (btnStart) btnStart->gameObject().SetActive(d >= 1);
  // The ad is asked about only when no free start is due, which also avoids a needless ready
  // event.
  if (btnAdWatch) btnAdWatch->gameObject().SetActive(d < 1 && ads && ads->IsAdReady(kVideoPlacement));
  if (ads && !wasOpen) ads->ClosePushView();
  if (panel) panel->SetActive(true);
}

void ChallengePanel::Update() {
  if (isOpen_ && time) time->SetText(DailyClock::CountdownText());
}

void ChallengePanel::StartChallengeMode() {
  // One start: the scene reload that follows ends this panel, and a video that ends after
  // the panel was closed still starts the run it paid for.
  if (starting_) return;
  starting_ = true;
  // Closed before the scene loads, so the push view gets its matching open.
  ClosePanel();
  GlobalDate::isChallengeMode = true;
  if (RestartScene) RestartScene->LoadScene(1);
}

void ChallengePanel::ClosePanel() {
  // Without this, closing a closed panel would send an OpenPushView that has no matching close.
  if (!isOpen_) return;
  isOpen_ = false;
  if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPushView();
  if (panel) panel->SetActive(false);
}

void ChallengePanel::ShowChallengeButton() {
  if (challengeButton) challengeButton->SetActive(!GlobalDate::isChallengeMode);
}
