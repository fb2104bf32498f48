/*
 * Runs the countdown and the score goal of a challenge run. Onopen sets the deadline, resets the
 * score and then listens for changes; the run ends in OnScoreChanged when the goal is met, or in
 * Update when time is up. Both share startChallenge, which lets Update count and is cleared before
 * the result is raised.
 */
#include "game/daily/ChallengeModeTitle.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/GlobalDate.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"
#include "game/knife/KnifeCollisionChecker.h"

void ChallengeModeTitle::Awake() {
  if (!challengeScore)
    engine::Debug::LogError(gameObject().name() + ": ChallengeModeTitle.challengeScore is not set");
  if (!titlePanel)
    engine::Debug::LogError(gameObject().name() + ": ChallengeModeTitle.titlePanel is not set");
}

void ChallengeModeTitle::Onopen() {
  if (!GlobalDate::isChallengeMode) return;
  startChallenge = true;
  if (titlePanel) titlePanel->SetActive(true);
  endTime = engine::DateTime::Now().AddSeconds(kRunSeconds);
  ShowTime();
  if (targetTxt) targetTxt->SetText(engine::Format("剩余目标: {0}", targetNum));
  if (!challengeScore) return;
  // Reset before subscribing, so the new listener does not hear the reset as a score change.
  challengeScore->SetMyValue(0);
  engine::Ref<ChallengeModeTitle> self(this);
  scoreListener_ = challengeScore->MyValueChanged.Subscribe([self](int v) {
    if (self) self->OnScoreChanged(v);
  });
}

void ChallengeModeTitle::OnScoreChanged(int v) {
  if (targetTxt) targetTxt->SetText(engine::Format("剩余目标: {0}", targetNum - v));
  // Zero or less, so a score that jumps past the goal, such as 198 to 203, wins too.
  if (targetNum - v <= 0) {
    startChallenge = false;
    if (titlePanel) titlePanel->SetActive(false);
    Win();
  }
}

void ChallengeModeTitle::Win() {
  // Dropped before the event is raised, so later score changes cannot raise success again.
  scoreListener_.Reset();
  if (auto* holder = DataSystem::GlobalEventHolder::_aInstance(); holder && holder->OnGameSuccess)
    holder->OnGameSuccess->RaiseEmpty();
}

void ChallengeModeTitle::ShowTime() {
  if (!timeTxt) return;
  engine::TimeSpan left = endTime - engine::DateTime::Now();
  // A frame that falls after the deadline shows 00:00:00 instead of a negative span.
  if (left < engine::TimeSpan::Zero()) left = engine::TimeSpan::Zero();
  timeTxt->SetText(left.ToString(R"(hh\:mm\:ss)"));
}

void ChallengeModeTitle::Update() {
  if (!startChallenge) return;
  ShowTime();
  if (endTime - engine::DateTime::Now() > engine::TimeSpan::Zero()) return;
  // Cleared first, so the next Update returns early and does not end the run a second time.
  startChallenge = false;
  if (titlePanel) titlePanel->SetActive(false);
  // The score is read once more at the deadline, so a goal already met takes precedence over the
  // timeout.
  if (challengeScore && challengeScore->MyValue() >= targetNum) {
    Win();
  } else if (knc) {
    knc->Die();
  }
}

void ChallengeModeTitle::AddChallengeTime() {
  if (!GlobalDate::isChallengeMode) return;
  startChallenge = true;
  if (titlePanel) titlePanel->SetActive(true);
  // Counted from now, not added to what was left: with 5 seconds remaining the run gets 11, not
  // 16.
  endTime = engine::DateTime::Now().AddSeconds(kReviveSeconds);
  ShowTime();
}

void ChallengeModeTitle::PauseChallenge() {
  if (!GlobalDate::isChallengeMode) return;
  startChallenge = false;
  if (titlePanel) titlePanel->SetActive(false);
}
