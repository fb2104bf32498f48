#pragma once
// Reads a progression curve at a shared level.
#include "game/data/IntValue.h"
#include "game/data/UpgradeProgressionCurveFloat.h"
#include "game/data/UpgradeProgressionCurveInt.h"

namespace DataSystem {

class CurveReader : public engine::Asset {
 public:
  IntValue* level = nullptr;
  bool useIntCurve = false;
  UpgradeProgressionCurveInt* upgradeCurveInt = nullptr;
  UpgradeProgressionCurveFloat* upgradeCurveFloat = nullptr;

  int GetMyLevel() const { return level->MyValue(); }
  // Both read the level's stored field, not MyValue.
  int GetMyValueInt() const { return upgradeCurveInt->GetValueAtLevel(level->Value); }
  float GetMyValueFloat() const { return upgradeCurveFloat->GetValueAtLevel(level->Value); }
  int GetMyValueCustomInt(int customLvel) const { return upgradeCurveInt->GetValueAtLevel(customLvel); }
  float GetMyValueCustomFloat(int customLevel) const {
    return upgradeCurveFloat->GetValueAtLevel(customLevel);
  }
};

}  // namespace DataSystem
