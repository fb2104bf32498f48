/*
 * Books each cut into the score assets and later counts the balance up by the extra reward. Both
 * OnTargetCut operations cancel pending feedback, add the worth to their totals, then go through
 * Scored, which counts the cut, asks for a popup and schedules DoFeedback again. The totals live
 * in value assets rather than in this component, so OnDisable resets the level's ones explicitly.
 */
#include "game/score/ScoreManager.h"

#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/ITargetable.h"
#include "game/data/IntValue.h"

namespace QuilloManagers {

namespace {
void Add(DataSystem::IntValue* v, int amount) {
  if (v) v->SetMyValue(v->MyValue() + amount);
}
int Read(DataSystem::IntValue* v) { return v ? v->MyValue() : 0; }
}  // namespace

void ScoreManager::Start() {
  Require(inGameScore, "inGameScore");
  Require(mainScore, "mainScore");
  StartCoroutine(SubscribeLater());
}

engine::Routine ScoreManager::SubscribeLater() {
  co_await engine::WaitForSeconds{0.5f};
  auto* g = DataSystem::GlobalEventHolder::_aInstance();
  if (g && g->OnCoinCollectionStarted)
    coinCollection =
        g->OnCoinCollectionStarted->OnRaiseEmpty.Subscribe([this] { OnCoinCollectionStarted(); });
}

void ScoreManager::OnDisable() {
  if (inGameScore) inGameScore->SetMyValue(0);
  if (currentCUts) currentCUts->SetMyValue(0);
  // 1 rather than 0, because this value is itself the worth of a cut.
  if (multiplier) multiplier->SetMyValue(1);
  if (extraScore) extraScore->SetMyValue(0);
  // The subscribed lambda captures this, so the subscription must not outlive the component.
  coinCollection.Reset();
}

void ScoreManager::Scored(int popupValue, engine::Vector3 position) {
  Add(currentCUts, 1);
  lastPosition = position;
  if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnPopValueRequest)
    g->OnPopValueRequest->RaiseIntVector3(popupValue, position);
  // Re-scheduled by every cut: feedback comes once, after the last cut of a burst.
  Invoke("DoFeedback", popupDelay, [this] { DoFeedback(); });
}

void ScoreManager::OnTargetCutPositionMultiplierScenario(engine::Vector3 position) {
  CancelInvoke("DoFeedback");
  const int worth = Read(multiplier);
  // Bonus is tested before challenge mode and so wins if both are set. Its coins skip mainScore,
  // since CountUp adds extraScore to the balance.
  if (bonusLevelActive && bonusLevelActive->MyValue()) {
    Add(inGameScore, worth);
    Add(extraScore, worth);
  } else if (GlobalDate::isChallengeMode) {
    Add(challengeScore, worth);
  } else {
    Add(inGameScore, worth);
    Add(mainScore, worth);
  }
  Scored(worth, position);
}

void ScoreManager::OnTargetCutCustomScore(int score, engine::Vector3 position) {
  CancelInvoke("DoFeedback");
  Add(inGameScore, score);
  Add(mainScore, score);
  Scored(score, position);
}

void ScoreManager::DoFeedback() {
  if (OnDoFeedback) OnDoFeedback->RaiseEmpty();
}

void ScoreManager::PopupFinalCutValue() {
  if (OnPopupValueRequest) OnPopupValueRequest->RaiseIntVector3(Read(currentCUts), lastPosition);
  if (currentCUts) currentCUts->SetMyValue(0);
  lastPosition = {};
}

void ScoreManager::DoubleTheScore() {
  // Overwrites instead of adding, so a repeated call gives the same result: a level score of 30
  // makes 60 each time.
  if (extraScore) extraScore->SetMyValue(2 * Read(inGameScore));
  OnMoneyDoubled.Invoke();
}

void ScoreManager::MinimumReward() {
  if (GlobalDate::isChallengeMode) {
    if (inGameScore) inGameScore->SetMyValue(2000);
    return;
  }
  if (Read(inGameScore) <= 0) {
    if (inGameScore) inGameScore->SetMyValue(10);
    Add(mainScore, 10);
  }
}

void ScoreManager::GetTotalTargets() {
  totalTargets = static_cast<int>(engine::FindObjectsOfType<ITargetable>().size());
}

void ScoreManager::OnCoinCollectionStarted() { StartCoroutine(CountUp()); }

engine::Routine ScoreManager::CountUp() {
  // Both ends are read before the wait, so a change to mainScore during the count is overwritten
  // by the last line.
  const int start = Read(mainScore);
  const int won = start + Read(extraScore);
  float remaining = 0.5f;
  co_await engine::WaitForSeconds{0.5f};
  while (remaining >= 0) {
    remaining -= engine::Time::deltaTime();
    const float v = engine::Mathf::Lerp(static_cast<float>(start), static_cast<float>(won), 1 - remaining);
    if (mainScore) mainScore->SetMyValue(static_cast<int>(v));
    co_await engine::NextFrame{};
  }
  // The float steps are truncated to int, so the exact sum is written at the end.
  if (mainScore) mainScore->SetMyValue(won);
}

}  // namespace QuilloManagers
