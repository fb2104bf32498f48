/*
 * Changes an item's ownership and announces it. Buying and unlocking both write the id to the
 * page's selection value first, then raise the page's events, then hand the item to the selection
 * holder. Those targets come from SetMeUp, and a null one just skips its step.
 */
#include "game/shop/ShopItem.h"

#include "game/data/IntValue.h"
#include "game/shop/SelectedShopItemBlade.h"
#include "game/shop/ShopEvent.h"

namespace ShopUI {

void ShopItem::SetMeUp(DataSystem::IntValue* selected, ShopEvent* OnUnlocked, ShopEvent* onSelected,
                       UnlockType unlType, DataSystem::IntValue* currency,
                       SelectedShopItemBlade* mySelected) {
  selectedItem = selected;
  S_OnItemUnlocked = OnUnlocked;
  S_OnItemSelected = onSelected;
  unlockType = unlType;
  GlobalCUrrency = currency;
  mySelectedItem = mySelected;
}

void ShopItem::SelectMe() {
  if (selectedItem) selectedItem->SetMyValue(ID);
}

void ShopItem::Buy() {
  if (!unlocked) {
    const int balance = GlobalCUrrency ? GlobalCUrrency->MyValue() : 0;
    // A balance of 100 and a price of 100 leave 0 and pass; a price of 101 gives -1 and returns
    // before anything has changed.
    if (balance - Price < 0) return;
    if (GlobalCUrrency) GlobalCUrrency->SetMyValue(balance - Price);
    // Set before SelectMe, so that whoever hears the selection change already finds the item
    // owned.
    unlocked = true;
    SelectMe();
    if (S_OnItemUnlocked) S_OnItemUnlocked->RaiseShopItem(this);
  } else {
    SelectMe();
  }
  if (S_OnItemSelected) S_OnItemSelected->RaiseShopItem(this);
  if (mySelectedItem) mySelectedItem->SetMySelectedShopItem(this);
}

void ShopItem::Unlock() {
  if (unlocked) {
    SelectMe();
    if (S_OnItemSelected) S_OnItemSelected->RaiseShopItem(this);
  } else {
    unlocked = true;
    SelectMe();
    if (S_OnItemUnlocked) S_OnItemUnlocked->RaiseShopItem(this);
  }
  if (mySelectedItem) mySelectedItem->SetMySelectedShopItem(this);
  if (HasClickActions()) RunClickActions();
}

}  // namespace ShopUI
