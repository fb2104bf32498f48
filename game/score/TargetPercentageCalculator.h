#pragma once
// Which share of the course's centre-line targets has been cut. Targets announce
// themselves once (OnItargetableRaise); only those whose |x| is strictly below 0.5 count,
// and a cut of one never registered changes nothing.
//
// Editor wiring: cutPercentage; the global events OnItargetableRaise, OnTargetCut and
// OnGameSuccess reach the handlers of the same meaning.
#include <vector>

#include "engine/core/Component.h"

class ITargetable;
namespace engine {
class Transform;
}
namespace DataSystem {
class FloatValue;
}

class TargetPercentageCalculator : public engine::Component {
 public:
  std::vector<engine::Transform*> targetsOnLevel;
  int targetsCount = 0;
  DataSystem::FloatValue* cutPercentage = nullptr;

  void Start() override;
  void OnTargetReceivedHandler(ITargetable* trgt);
  void OnTargetCutHandler(ITargetable* trgt);
  void OnGameSuccess();
};
