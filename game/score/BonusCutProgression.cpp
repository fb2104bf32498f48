/*
 * Turns bonus cuts into a bar, a percentage and finally a win. The count lives in a shared
 * IntValue: OnTargetCut raises it and redraws from it, and OnDisable sets it back to zero. Once
 * done is set, further cuts are ignored.
 */
#include "game/score/BonusCutProgression.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"

void BonusCutProgression::OnEnable() {
  if (bonus_targetCutAmount <= 0) {
    engine::Debug::LogError(gameObject().name() +
                            ": BonusCutProgression needs a positive bonus_targetCutAmount");
    // Keeps the divisor in OnTargetCut positive; with 1, the first cut wins.
    bonus_targetCutAmount = 1;
  }
  if (percentage) percentage->SetText("0%");
  if (fillImage) fillImage->SetFillAmount(0);
}

void BonusCutProgression::OnDisable() {
  if (bonusCutProgression) bonusCutProgression->SetMyValue(0);
}

void BonusCutProgression::OnTargetCut(engine::Vector3) {
  if (done || !bonusCutProgression) return;
  bonusCutProgression->SetMyValue(bonusCutProgression->MyValue() + 1);
  // The casts avoid integer division, which would give 0 until the target is reached. Five cuts of
  // 20 give 0.25 and "25%".
  const float fill = std::min(
      1.0f, static_cast<float>(bonusCutProgression->MyValue()) / static_cast<float>(bonus_targetCutAmount));
  if (fillImage) fillImage->SetFillAmount(fill);
  if (percentage) percentage->SetText(std::to_string(static_cast<int>(fill * 100)) + "%");
  if (bonusCutProgression->MyValue() >= bonus_targetCutAmount) {
    // Set before the event is raised, so a cut arriving from one of its listeners cannot win
    // twice.
    done = true;
    if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnGameSuccess)
      g->OnGameSuccess->RaiseEmpty();
  }
}
