#pragma once
// Holder of the selected catalogue item. Every write calls back, also when the same item
// is written again: the callback is how the knife and the buttons hear of a re-selection.
#include "engine/core/AssetDatabase.h"
#include "engine/core/Delegate.h"

namespace ShopUI {

class ShopItem;

class SelectedShopItemBlade : public engine::Asset {
 public:
  ShopItem* selected = nullptr;
  engine::Delegate<void(ShopItem*)> OnMyShopItemChanged;

  ShopItem* MySelectedShopItem() const { return selected; }
  void SetMySelectedShopItem(ShopItem* item) {
    selected = item;
    OnMyShopItemChanged.Invoke(item);
  }
};

}  // namespace ShopUI
