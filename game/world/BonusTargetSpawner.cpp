/*
 * Spawns randomly picked templates on a timer at the spawner's own position and rotation. Start
 * makes the shuffled copy and sets the first due time. Update waits for the start flag before it
 * looks at the clock.
 */
#include "game/world/BonusTargetSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/data/BoolValue.h"
#include "game/util/Utility.h"

void BonusTargetSpawner::Start() {
  if (knifeTargets.empty()) {
    engine::Debug::LogError("BonusTargetSpawner on " + gameObject().name() + ": knifeTargets is empty");
    stopSpawning = true;
    return;
  }
  if (!gamestarted)
    engine::Debug::LogError("BonusTargetSpawner on " + gameObject().name() + ": gamestarted is not set");
  numberOfTargets = std::clamp(numberOfTargets, 0, static_cast<int>(knifeTargets.size()) - 1);
  shuffledTarget = knifeTargets;
  Utility::ShuffleArray(shuffledTarget, engine::Random::Range(0, 9999));
  // Runs from Start, not from the game's start: if the wait was longer, the first target appears
  // at once.
  due_ = engine::Time::time() + spawnFrequency;
}

void BonusTargetSpawner::Update() {
  if (stopSpawning || !gamestarted || !gamestarted->MyValue()) return;
  if (engine::Time::time() <= due_) return;
  // Counted from now, so a long frame gives one spawn and no burst to catch up.
  due_ = engine::Time::time() + spawnFrequency;
  // A count clamped to 0 still throws the first template.
  const int pick = engine::Random::Range(0, std::max(numberOfTargets, 1));
  if (const engine::Prefab* t = shuffledTarget[static_cast<size_t>(pick)])
    engine::Instantiate(*t, transform().position(), transform().rotation());
}
