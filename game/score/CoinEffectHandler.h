#pragma once
// The coin burst of the win screen: the coins spread out from where they stand (later
// coins get there sooner), pause, fly into the coin counter, and then the next step runs.
// Each burst first raises OnCoinCollectionStarted, which starts the balance's count-up;
// two bursts started together both run.
//
// Editor wiring: coins, lerpGoal (the counter), coinCollectingTimer,
// waitTimerBetweenSpreadAndCOllect, the two curves, allItemsUnlocked, bonusLevelActive,
// UseCutPercentage; OnMoneyCollected / OnMoneyCollected_ABCutPercentage say what follows.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "engine/core/Vector.h"

namespace engine {
class RectTransform;
}
namespace DataSystem {
class BoolValue;
}

class CoinEffectHandler : public engine::Component {
 public:
  engine::ResponseList<> OnMoneyCollected;
  engine::ResponseList<> OnMoneyCollected_ABCutPercentage;
  std::vector<engine::RectTransform*> coins;
  std::vector<engine::Vector3> startPositions, endPositions;
  std::vector<float> speedOffsets;
  engine::RectTransform* lerpGoal = nullptr;
  float coinCollectingTimer = 0.6f;
  float waitTimerBetweenSpreadAndCOllect = 0.25f;
  std::function<float(float)> spreadUpCurve = [](float t) { return 1 - (1 - t) * (1 - t); };
  std::function<float(float)> collectingCurve = [](float t) { return t * t; };
  DataSystem::BoolValue* allItemsUnlocked = nullptr;
  DataSystem::BoolValue* bonusLevelActive = nullptr;
  // 1 = 100% screen width | 0.1 = 10% screen width
  float screenPercentageMaxRange = 0.3f;
  // 1 = 100% screen width | 0.1 = 10% screen width
  float randomRangeOffset = 0.1f;
  DataSystem::BoolValue* UseCutPercentage = nullptr;

  static constexpr float kSpreadSeconds = 0.4f;
  static constexpr float kHeadStart = 0.35f;

  void Start() override;
  void StartSpread();
  void StartSpreadReparenting();
  // Head start of coin i of n in the spread.
  static float HeadStart(int i, int n);

 private:
  engine::Routine Spread(bool reparent);
  void Finish();
};
