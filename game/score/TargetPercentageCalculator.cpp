/*
 * Keeps the registered targets that are still uncut and publishes the cut share, from 0 to 1,
 * through cutPercentage. A cut shrinks the list but leaves targetsCount alone, so the difference
 * between the two is the number cut. Registrations have to come before the first cut, because each
 * one sets the total from the list's current size.
 */
#include "game/score/TargetPercentageCalculator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/FloatValue.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/ITargetable.h"

void TargetPercentageCalculator::Start() {
  if (!cutPercentage) {
    engine::Debug::LogError(gameObject().name() + ": TargetPercentageCalculator has no cutPercentage");
    return;
  }
  cutPercentage->SetMyValue(0);
}

void TargetPercentageCalculator::OnTargetReceivedHandler(ITargetable* trgt) {
  engine::Transform* t = trgt ? trgt->GetMyTarget() : nullptr;
  if (!t) return;
  if (std::find(targetsOnLevel.begin(), targetsOnLevel.end(), t) != targetsOnLevel.end()) return;
  // The negated comparison also turns away a NaN position, which a plain >= test would let in.
  if (!(std::fabs(t->position().x) < 0.5f)) return;
  targetsOnLevel.push_back(t);
  targetsCount = static_cast<int>(targetsOnLevel.size());
}

void TargetPercentageCalculator::OnTargetCutHandler(ITargetable* trgt) {
  engine::Transform* t = trgt ? trgt->GetMyTarget() : nullptr;
  auto it = std::find(targetsOnLevel.begin(), targetsOnLevel.end(), t);
  if (!t || it == targetsOnLevel.end()) return;
  targetsOnLevel.erase(it);
  if (targetsCount <= 0 || !cutPercentage) return;
  // With 8 registered and 6 still in the list, cut is 2 and 0.25 is published.
  const int cut = targetsCount - static_cast<int>(targetsOnLevel.size());
  cutPercentage->SetMyValue(static_cast<float>(cut) / static_cast<float>(targetsCount));
}

void TargetPercentageCalculator::OnGameSuccess() {
  if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnLevelCutPercentage)
    g->OnLevelCutPercentage->RaiseInt(90);
}
