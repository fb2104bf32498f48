/*
 * Runs the random unlock of one page: RandomUnlockOneItem checks and charges, then the Roulette
 * coroutine picks and gives the knife. SetMyBuyStyle has to run first, since it fills myShopItems,
 * the list both of them search; running_ blocks a second start meanwhile.
 */
#include "game/shop/PageManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/IntValue.h"
#include "game/shop/IProduct.h"
#include "game/shop/PageItemHandler.h"

namespace ShopUI {

void PageManager::SetMyBuyStyle(bool value) {
  randomSelect = value;
  if (btn_BuyOnThisPage) btn_BuyOnThisPage->SetActive(value);
  myShopItems = GetComponentsInChildren<PageItemHandler>(true);
}

void PageManager::SetGetExtraMoney(bool value) {
  extraMoneyRW = value;
  if (btn_GetExtraMoneyRW) btn_GetExtraMoneyRW->SetActive(value);
}

void PageManager::RandomUnlockOneItem() {
  if (running_) return;
  bool anyLocked = false;
  // Looked for before any charge, so a page with nothing left to win costs nothing.
  for (PageItemHandler* b : myShopItems)
    if (b->myProduct && !b->myProduct->Unlocked()) anyLocked = true;
  if (anyLocked && randomAvailabilityCurrency && availabilityCost > 0) {
    const int balance = randomAvailabilityCurrency->MyValue();
    if (balance < availabilityCost) {
      engine::Debug::Log("Random unlock: " + std::to_string(availabilityCost) + " needed, " +
                         std::to_string(balance) + " held");
      return;
    }
    randomAvailabilityCurrency->SetMyValue(balance - availabilityCost);
  }
  StartCoroutine(Roulette());
}

engine::Routine PageManager::Roulette() {
  std::vector<PageItemHandler*> locked;
  for (PageItemHandler* b : myShopItems)
    if (b->myProduct && !b->myProduct->Unlocked()) locked.push_back(b);
  if (locked.empty()) {
    co_await engine::NextFrame{};
    co_return;
  }
  running_ = true;
  PageItemHandler* last = nullptr;
  const int ticks = randomUnlockTicks > 0 ? randomUnlockTicks : 1;
  // Inclusive, so progress reaches exactly 1: with 20 ticks the default curve waits 0.04 s at
  // first, 0.115 s at tick 10 and 0.34 s at the end.
  for (int i = 0; i <= ticks; ++i) {
    last = locked[engine::Random::Range(0, static_cast<int>(locked.size()))];
    last->ColorBlip();
    const float wait = randomUnlocksAnimationCurve ? randomUnlocksAnimationCurve(float(i) / float(ticks)) : 0;
    co_await engine::WaitForSeconds{wait};
  }
  // Cleared before the unlock, so calls run by CustomUnlock see the roulette as finished.
  running_ = false;
  last->CustomUnlock();
}

}  // namespace ShopUI
