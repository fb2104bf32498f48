/*
 * Turns cuts into a decaying counter, and the counter into a multiplier, a label and an arc.
 * OnTargetCut only adds to counter and starts CutWorker once; Step does the rest, either draining
 * counter or, while maxReached is set, copying it from the fever clock x5FeverCounter. Entering
 * and leaving the fever is announced through the global event and X5Reached.
 */
#include "game/score/ScoreCutMultiplierHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"

namespace {
bool On(DataSystem::BoolValue* v) { return v && v->MyValue(); }
void RaiseMax(bool value) {
  if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnMaxMultiplierReached)
    g->OnMaxMultiplierReached->RaiseBool(value);
}
}  // namespace

void ScoreCutMultiplierHandler::OnTargetCut(engine::Vector3) {
  if (!On(useCutScoreMultiplier)) return;
  if (!maxReached) counter = std::clamp(counter + cutIncrement, 0.0f, cutTreshold);
  if (!cutWorkerWorking) StartCoroutine(CutWorker());
}

engine::Routine ScoreCutMultiplierHandler::CutWorker() {
  cutWorkerWorking = true;
  while (true) {
    if (On(gameOver)) {
      // Without this wait the loop would spin forever inside one frame while the game is over.
      co_await engine::NextFrame{};
      continue;
    }
    Step(engine::Time::deltaTime());
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
  }
}

void ScoreCutMultiplierHandler::ShowMultiplier(int value) {
  if (scoreMultiplier_txt) scoreMultiplier_txt->SetText(std::to_string(value) + "X");
}

void ScoreCutMultiplierHandler::Step(float dt) {
  if (maxReached) {
    counter = std::clamp(x5FeverCounter, 0.0f, x5FeverTimer);
    x5FeverCounter -= dt * std::clamp(x5FeverSpeedDecrease, 1.0f, 3.0f);
    if (fillUpBar) fillUpBar->SetColor(feverColor);
  } else {
    counter = std::clamp(counter - reductionSpeed * dt, 0.0f, cutTreshold);
    if (fillUpBar) fillUpBar->SetColor(normalColor);
  }
  // The margin is needed because counter has just been reduced: a full 5 is already a little below
  // 5 here, so the fever starts from 4.95.
  if (counter >= cutTreshold - 0.05f && !maxReached) {
    RaiseMax(true);
    maxReached = true;
    if (X5Reached) X5Reached->SetMyValue(true);
    x5FeverCounter = x5FeverTimer;
    counter = x5FeverTimer;
    // x5FeverTimer sets both the fever's length and its multiplier, so changing it changes both.
    const int top = static_cast<int>(x5FeverTimer);
    if (scoreCutMultiplier) scoreCutMultiplier->SetMyValue(top);
    ShowMultiplier(top);
  }
  if (counter <= 0 && maxReached) {
    RaiseMax(false);
    maxReached = false;
    if (X5Reached) X5Reached->SetMyValue(false);
  }
  if (fillUpBar && cutTreshold > 0) fillUpBar->SetFillAmount(counter / cutTreshold * arcEnd);
  if (!maxReached && cutTreshold > 0) {
    // Truncation gives whole steps: with a threshold of 5, counter 2.5 gives 3X, and 4.9 gives 1 +
    // 4 * 0.98 = 4.92, so 4X.
    const int m = static_cast<int>(1 + (cutTreshold - 1) * counter / cutTreshold);
    if (scoreCutMultiplier) scoreCutMultiplier->SetMyValue(m);
    ShowMultiplier(m);
  }
}
