/*
 * Drives one daily task row: it reads the counter and the claimed flag from PlayerPrefs, derives a
 * state from them and draws the row by that state. InitDailyTask has to run before the row shows
 * stored progress. A claim ends in GetTaskReward, called directly or after the video that
 * OpenAdReward requests, and the row then tells its panel.
 */
#include "game/daily/DailyTaskItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AddsManager.h"
#include "game/ads/NativeAdManger.h"
#include "game/daily/DailyTaskPanel.h"
#include "game/data/IntValue.h"

const char* DailyTaskItem::TypeName(TaskType t) {
  switch (t) {
    case TaskType::PASS_LEVEL:
      return "PASS_LEVEL";
    case TaskType::SLICE:
      return "SLICE";
    case TaskType::RATE:
      return "RATE";
  }
  // Reached only by a value outside the enum, which is treated as RATE.
  return "RATE";
}

void DailyTaskItem::Awake() {
  if (!mainScoreValue)
    engine::Debug::LogError(gameObject().name() + ": DailyTaskItem.mainScoreValue is not set");
}

void DailyTaskItem::Start() { adsManager = engine::FindObjectOfType<QuilloManagers::AddsManager>(); }

void DailyTaskItem::InitDailyTask(bool newday) {
  // The reset has to come before the reads below, so a new day starts with no progress and no
  // claim.
  if (newday) {
    engine::Debug::LogError("ClearTaskDate");
    engine::PlayerPrefs::SetInt(ClaimKey(_taskType), 0);
    engine::PlayerPrefs::SetInt(CounterKey(_taskType), 0);
  }
  if (rewardCoinTask) rewardCoinTask->SetText("+" + std::to_string(rewardCoin));
  // With a goal of 5, a stored 8 reads as 5 and a stored -1 as 0. The inner max keeps the upper
  // bound from falling below zero, which std::clamp does not allow.
  curValue_ = std::clamp(engine::PlayerPrefs::GetInt(CounterKey(_taskType), 0), 0, std::max(endValue, 0));
  const std::string goal = std::to_string(endValue);
  if (descTask) switch (_taskType) {
      case TaskType::PASS_LEVEL:
        descTask->SetText("通过" + goal + "个关卡");
        break;
      case TaskType::SLICE:
        descTask->SetText("切开" + goal + "个物体");
        break;
      case TaskType::RATE:
        descTask->SetText("结局奖励翻倍达到" + goal + "倍");
        break;
    }
  // The claimed flag outranks the counter, so a paid row stays finished even though its goal is
  // still met.
  if (engine::PlayerPrefs::GetInt(ClaimKey(_taskType), 0) > 0)
    _taskState = TaskState::END;
  else
    _taskState = curValue_ >= endValue ? TaskState::COMPlETE : TaskState::ING;
  UpdateButtonState();
}

void DailyTaskItem::UpdateButtonState() {
  const std::string goal = std::to_string(endValue);
  if (_taskState == TaskState::ING) {
    if (barTask) barTask->SetText(std::to_string(curValue_) + "/" + goal);
    // The cast keeps the fraction: 3 of 5 fills 0.6, where integer division would give 0. A goal
    // of zero or less counts as full, which avoids the division.
    if (barTaskImage)
      barTaskImage->SetFillAmount(endValue > 0 ? static_cast<float>(curValue_) / endValue : 1);
  } else {
    if (barTask) barTask->SetText(goal + "/" + goal);
    if (barTaskImage) barTaskImage->SetFillAmount(1);
  }
  if (btnDrwa) btnDrwa->SetActive(_taskState == TaskState::COMPlETE);
  NativeAdManger* ads = NativeAdManger::Instance();
  // IsAdReady comes last, so only a row in progress asks for the video and can send its ready
  // event.
  if (btnRv) btnRv->SetActive(_taskState == TaskState::ING && ads && ads->IsAdReady(kVideoPlacement));
  if (finish) finish->SetActive(_taskState == TaskState::END);
}

void DailyTaskItem::OpenAdReward() {
  NativeAdManger* ads = NativeAdManger::Instance();
  if (!ads || _taskState == TaskState::END) return;
  engine::Ref<DailyTaskItem> self(this);
  // GetTaskReward does not look at progress, so the video pays a task whose goal is not reached
  // yet.
  ads->OpenAd(kVideoPlacement, [self] {
    if (self) self->GetTaskReward();
  });
}

void DailyTaskItem::GetTaskReward() {
  // The flag in the store is the authority: a row refreshed after a claim, or a late video,
  // finds it set and pays nothing.
  if (_taskState == TaskState::END || engine::PlayerPrefs::GetInt(ClaimKey(_taskType), 0) > 0) {
    // Brings the row in line with the store, so its claim buttons disappear as well.
    _taskState = TaskState::END;
    UpdateButtonState();
    return;
  }
  // The flag and the coins are committed by one save (the balance's own).
  engine::PlayerPrefs::SetInt(ClaimKey(_taskType), 1);
  if (mainScoreValue) mainScoreValue->SetMyValue(mainScoreValue->MyValue() + kReward);
  engine::PlayerPrefs::Save();
  _taskState = TaskState::END;
  UpdateButtonState();
  // Told last, when the flag is stored and the row already shows its final state.
  if (_panel) _panel->CheckPoint();
}
