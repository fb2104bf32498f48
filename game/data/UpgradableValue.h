#pragma once
// A tuning value that grows with a level: the curves' value at the level's stored field.
#include "game/data/IntValue.h"
#include "game/data/UpgradeProgressionCurveFloat.h"
#include "game/data/UpgradeProgressionCurveInt.h"

namespace DataSystem {

class UpgradableValue : public engine::Asset {
 public:
  IntValue* level = nullptr;
  bool useIntCurve = false;
  UpgradeProgressionCurveInt* upgradeCurveInt = nullptr;
  UpgradeProgressionCurveFloat* upgradeCurveFloat = nullptr;

  int GetMyValueInt() const { return upgradeCurveInt->GetValueAtLevel(level->Value); }
  float GetMyValueFloat() const { return upgradeCurveFloat->GetValueAtLevel(level->Value); }
};

}  // namespace DataSystem
