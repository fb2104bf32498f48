#pragma once
// What every cut is worth, and the level's three running totals: the coin balance (grows
// cut by cut), the coins of this level and its pending extra reward (paid when the
// end-of-level coins fly to the counter).
//
// Editor wiring: the value assets and events below; the global events
// OnTargetCutPositionMultiplierScenario and OnTargetCutCustomScore reach the operations of
// the same name through event listeners; OnCoinCollectionStarted is subscribed by code.
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "engine/core/Vector.h"

namespace DataSystem {
class BoolValue;
class GameEvent;
class IntValue;
}  // namespace DataSystem

namespace QuilloManagers {

class ScoreManager : public engine::Component {
 public:
  engine::ResponseList<> OnMoneyDoubled;
  DataSystem::IntValue* mainScore = nullptr;
  DataSystem::IntValue* inGameScore = nullptr;
  DataSystem::IntValue* challengeScore = nullptr;
  DataSystem::IntValue* extraScore = nullptr;
  DataSystem::GameEvent* OnPopupValueRequest = nullptr;
  DataSystem::GameEvent* OnDoFeedback = nullptr;
  float popupDelay = 0.5f;
  DataSystem::IntValue* currentCUts = nullptr;
  engine::Vector3 lastPosition{};
  DataSystem::IntValue* multiplier = nullptr;
  int totalTargets = 0;
  DataSystem::BoolValue* bonusLevelActive = nullptr;

  void Start() override;
  void OnDisable() override;

  void OnTargetCutPositionMultiplierScenario(engine::Vector3 position);
  void OnTargetCutCustomScore(int score, engine::Vector3 position);
  void OnCoinCollectionStarted();
  void DoubleTheScore();
  void DoFeedback();
  void PopupFinalCutValue();
  void MinimumReward();
  void GetTotalTargets();

 private:
  void Scored(int popupValue, engine::Vector3 position);
  engine::Routine SubscribeLater();
  engine::Routine CountUp();
  engine::Subscription coinCollection;
};

}  // namespace QuilloManagers
