#pragma once
// A shop page's own controls: the random-unlock button with its roulette, and the
// extra-coins video button. The roulette flashes random locked knives for
// `randomUnlockTicks` + 1 ticks, slowing along `randomUnlocksAnimationCurve`, and gives the
// knife flashed last. Started, it runs to its end.
//
// The random unlock costs `availabilityCost` of `randomAvailabilityCurrency` (nothing when
// either is unset); without the coins, or with no locked knife, it does not start.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace DataSystem {
class IntValue;
}

namespace ShopUI {

class PageItemHandler;

class PageManager : public engine::Component {
 public:
  engine::GameObject* btn_BuyOnThisPage = nullptr;
  engine::GameObject* btn_GetExtraMoneyRW = nullptr;
  bool randomSelect = false;
  bool extraMoneyRW = false;
  DataSystem::IntValue* randomAvailabilityCurrency = nullptr;
  int availabilityCost = 0;
  std::vector<PageItemHandler*> myShopItems;
  int randomUnlockTicks = 20;
  // Seconds between ticks over the roulette's progress 0..1.
  std::function<float(float)> randomUnlocksAnimationCurve = [](float t) { return 0.04f + 0.3f * t * t; };
  DataSystem::IntValue* SelectedBlade = nullptr;

  void SetMyBuyStyle(bool value);
  void SetGetExtraMoney(bool value);
  void RandomUnlockOneItem();
  bool RouletteRunning() const { return running_; }

 private:
  engine::Routine Roulette();
  bool running_ = false;
};

}  // namespace ShopUI
