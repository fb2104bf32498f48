#pragma once
// Spends a currency to raise a level, at the price the price curve gives for the current
// level. Always works on the shared assets behind both references, whatever their
// UseConstant flags say.
#include "engine/core/Delegate.h"
#include "game/data/ReferenceValues.h"
#include "game/data/UpgradeProgressionCurveInt.h"

namespace DataSystem {

class UpgradeScriptable : public engine::Asset {
 public:
  engine::Delegate<void()> OnUpgradeTried;
  IntReferenceValue currencyInt;
  IntReferenceValue level;
  UpgradeProgressionCurveInt* priceCurveUpgradeInt = nullptr;

  void Upgrade() {
    const int price = Price();
    const int currency = currencyInt.Variable->MyValue();
    if (currency - price >= 0) {
      currencyInt.Variable->SetMyValue(currency - price);
      level.Variable->SetMyValue(level.Variable->MyValue() + 1);
    }
    if (!OnUpgradeTried.empty()) OnUpgradeTried.Invoke();
  }
  void ManualForcedUpgrade() { level.Variable->SetMyValue(level.Variable->MyValue() + 1); }
  bool CanUpgrade() const { return currencyInt.Variable->MyValue() - Price() >= 0; }

 private:
  int Price() const { return priceCurveUpgradeInt->GetValueAtLevel(level.Variable->MyValue()); }
};

}  // namespace DataSystem
