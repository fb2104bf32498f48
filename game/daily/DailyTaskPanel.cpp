/*
 * Each refresh works out whether a local midnight has passed since the stored one and hands the
 * answer to the task rows. The refresh runs at start and at each opening, so a day that turns
 * while the panel is open is picked up at the next opening, not by the countdown. The dot is
 * recomputed at start and on closing, when the rows may have changed.
 */
#include "game/daily/DailyTaskPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdManger.h"
#include "game/daily/DailyClock.h"
#include "game/daily/DailyTaskItem.h"
#include "game/data/GlobalDate.h"

void DailyTaskPanel::Awake() {
  if (!_canvas) engine::Debug::LogError(gameObject().name() + ": DailyTaskPanel._canvas is not set");
  if (!dailyTaskTime)
    engine::Debug::LogError(gameObject().name() + ": DailyTaskPanel.dailyTaskTime is not set");
}

void DailyTaskPanel::Start() {
  InitDailyTask();
  CheckPoint();
}

void DailyTaskPanel::InitDailyTask() {
  const engine::DateTime midnight = DailyClock::TodayMidnight();
  if (engine::PlayerPrefs::HasKey(kLastTimeKey)) {
    // A damaged reset time reads as today's: no reset today, so no claim repeats.
    lastOpenTime = DailyClock::ReadStoredTime(kLastTimeKey, midnight, midnight);
    // The stored time is a midnight, so one whole day of difference means a new date: from Monday
    // 00:00, Monday 23:59 stays below 1.0 and Tuesday 00:05 is just above it. A clock set back
    // gives a negative difference and no reset.
    newDay_ = (engine::DateTime::Now() - lastOpenTime).TotalDays() >= 1.0;
    if (newDay_) engine::PlayerPrefs::SetString(kLastTimeKey, midnight.ToString());
  } else {
    // With no stored time the first run counts as a new day, and writing midnight now keeps a
    // second refresh on the same day from resetting again.
    engine::PlayerPrefs::SetString(kLastTimeKey, midnight.ToString());
    engine::PlayerPrefs::Save();
    newDay_ = true;
  }
  for (DailyTaskItem* item : _taskItems)
    if (item) item->InitDailyTask(newDay_);
}

void DailyTaskPanel::CheckPoint() {
  if (!point) return;
  point->SetActive(std::any_of(_taskItems.begin(), _taskItems.end(), [](const DailyTaskItem* i) {
    return i && i->GetTaskState() == DailyTaskItem::TaskState::COMPlETE;
  }));
}

void DailyTaskPanel::OnOpenPanel() {
  InitDailyTask();
  NativeAdManger* ads = NativeAdManger::Instance();
  if (ads && GlobalDate::IsOPPOChannel()) ads->OpenPlaqueAd(kPlacement, nullptr, true);
  if (dailyTaskTime) dailyTaskTime->SetText(DailyClock::CountdownText());
  // Reopening an open panel must not close the push view twice, because ClosePanel reopens it
  // once.
  if (ads && !isOPen_) ads->ClosePushView();
  isOPen_ = true;
  if (_canvas) _canvas->SetEnabled(true);
}

void DailyTaskPanel::Update() {
  if (isOPen_ && dailyTaskTime) dailyTaskTime->SetText(DailyClock::CountdownText());
}

void DailyTaskPanel::ClosePanel() {
  if (!isOPen_) return;
  isOPen_ = false;
  if (_canvas) _canvas->SetEnabled(false);
  NativeAdManger* ads = NativeAdManger::Instance();
  if (ads && !GlobalDate::IsOPPOChannel()) ads->OpenPlaqueAd(kPlacement, nullptr, true);
  if (ads) ads->OpenPushView();
  CheckPoint();
}
