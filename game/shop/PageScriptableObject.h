#pragma once
// One shop page as authored: its knives in order and the fields the page set-up copies
// into each of them. Items are kept in a deque so that pointers to them stay valid.
#include <deque>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "game/shop/ShopItem.h"

namespace ShopUI {

class PageScriptableObject : public engine::Asset {
 public:
  std::string pageName;
  UnlockType thisPageUnlockType = UnlockType::CurrencyUnlock;
  std::deque<ShopItem> myItems;
  DataSystem::IntValue* mySelectedItem = nullptr;
  ShopEvent* S_OnItemUnlocked = nullptr;
  ShopEvent* S_OnItemSelected = nullptr;
  SelectedShopItemBlade* MySelectedItem = nullptr;
  DataSystem::IntValue* currency = nullptr;
  bool randomAssign = false;
  bool getExtraMoneyRW = false;
  DataSystem::IntValue* randomAvailabilityCurrency = nullptr;
  int availabilityCost = 0;
};

}  // namespace ShopUI
