/*
 * Numbers the catalogue's items, restores ownership and selection into them, and hands each page
 * to the shop manager to be built. Awake assigns the ids; half a second after Start, a routine
 * does the rest if the shop is in use, then shows the shop button. The order ids, ownership, item
 * set-up, selection, pages matters, because later steps look items up by id or show what earlier
 * ones wrote. After that, changes of the pages' selection values come back here and go out as a
 * refresh event when the selection is a new one.
 */
#include "game/shop/ShopData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/IntValue.h"
#include "game/data/UnlockedItemsScriptableObject.h"
#include "game/shop/PageItemHandler.h"
#include "game/shop/PageScriptableObject.h"
#include "game/shop/SelectedShopItemBlade.h"
#include "game/shop/ShopManager.h"

namespace ShopUI {

void ShopData::Awake() {
  const std::string& n = gameObject().name();
  if (myPages.empty()) engine::Debug::LogError("ShopData on '" + n + "': myPages is empty");
  if (!unlockedItems) engine::Debug::LogError("ShopData on '" + n + "': unlockedItems is not set");
  if (!selectedShopItemBlade)
    engine::Debug::LogError("ShopData on '" + n + "': selectedShopItemBlade is not set");
  if (!sm) engine::Debug::LogError("ShopData on '" + n + "': sm is not set");
  // Null pages are dropped once here, because the loops below dereference each page without a
  // check.
  myPages.erase(std::remove(myPages.begin(), myPages.end(), nullptr), myPages.end());
  // Ids first, so that lookups by id work before the start-up routine has run.
  SetIdsForShopItems();
}

void ShopData::OnEnable() {
  std::vector<DataSystem::IntValue*> heard;
  for (PageScriptableObject* page : myPages) {
    DataSystem::IntValue* v = page->mySelectedItem;
    // Pages may share one selection value. It is listened to once, so that a single change does
    // not run the handler once per page.
    if (!v || std::find(heard.begin(), heard.end(), v) != heard.end()) continue;
    heard.push_back(v);
    Listen(v->MyValueChanged, [this](int value) { OnSelectedItemChanged(value); });
  }
}

void ShopData::Start() { StartCoroutine(StartUp()); }

engine::Routine ShopData::StartUp() {
  co_await engine::WaitForSeconds{0.5f};
  if (useShop && useShop->MyValue()) {
    SetIdsForShopItems();
    SetUnlockedItems();
    SetSelectedItems();
    PopulateShop();
    CollectPageItemHandlers();
  }
  if (shopButton) shopButton->SetActive(true);
}

ShopItem* ShopData::GetItemById(int id) const {
  for (PageScriptableObject* page : myPages)
    for (ShopItem& item : page->myItems)
      if (item.ID == id) return &item;
  return nullptr;
}

int ShopData::GetMaxItemID() const {
  int maxId = 0;
  for (PageScriptableObject* page : myPages)
    for (const ShopItem& item : page->myItems) maxId = std::max(maxId, item.ID);
  return maxId;
}

void ShopData::UnlockThisItem(int id) {
  if (ShopItem* item = GetItemById(id)) item->unlocked = true;
}

void ShopData::UnlockOnboardingKnife(int id) {
  if (ShopItem* item = GetItemById(id)) {
    item->unlocked = true;
    if (item->HasClickActions()) item->RunClickActions();
    if (unlockedItems) unlockedItems->AddToUnlcked(*item);
  }
  if (selectedShopItemBlade) selectedShopItemBlade->SetMyValue(id);
}

void ShopData::ProgressionUnlock() {
  CollectPageItemHandlers();
  // Without currentlyUnlockedKnife the target is 0, the default knife.
  const int target = currentlyUnlockedKnife ? currentlyUnlockedKnife->MyValue() : 0;
  for (PageScriptableObject* page : myPages)
    for (ShopItem& item : page->myItems)
      if (item.ID == target) item.Unlock();
}

// Ids follow from position alone: with pages of 9 and 6 items they are 0 to 8 and 9 to 14. The
// unlocked list and the selection value hold these ids, so inserting, removing or reordering items
// changes which knife a stored id means.
void ShopData::SetIdsForShopItems() {
  int k = 0;
  for (PageScriptableObject* page : myPages)
    for (ShopItem& item : page->myItems) item.ID = k++;
}

void ShopData::SetUnlockedItems() {
  if (!unlockedItems) return;
  // A non-empty list only sets flags and clears none; an empty one falls through to a full reset
  // that leaves item 0 owned.
  for (int id : unlockedItems->UnlockedItems) UnlockThisItem(id);
  if (!unlockedItems->UnlockedItems.empty()) return;
  for (PageScriptableObject* page : myPages)
    for (ShopItem& item : page->myItems) item.unlocked = false;
  UnlockThisItem(0);
}

void ShopData::SetSelectedItems() {
  // Two members differ only in the case of their first letter: the capital one holds the item
  // pointer, the other its id. An id that matches no item writes null.
  if (SelectedShopItemBlade && selectedShopItemBlade)
    SelectedShopItemBlade->SetMySelectedShopItem(GetItemById(selectedShopItemBlade->MyValue()));
}

void ShopData::SetupItems(PageScriptableObject& page) {
  for (ShopItem& item : page.myItems)
    item.SetMeUp(page.mySelectedItem, page.S_OnItemUnlocked, page.S_OnItemSelected, page.thisPageUnlockType,
                 page.currency, page.MySelectedItem);
}

void ShopData::PopulateShop() {
  if (pagesMade) return;
  SetIdsForShopItems();
  SetUnlockedItems();
  // Items need their page's shared fields before the pages are made, since the products handed
  // over below are these same items.
  for (PageScriptableObject* page : myPages) SetupItems(*page);
  SetSelectedItems();
  if (sm) {
    for (PageScriptableObject* page : myPages) {
      std::vector<IProduct*> products;
      for (ShopItem& item : page->myItems) products.push_back(&item);
      sm->MakePages(products, page->randomAssign, page->randomAvailabilityCurrency, page->availabilityCost,
                    page->getExtraMoneyRW);
    }
  }
  // Re-set each page's selection so that its listeners draw the current one.
  for (PageScriptableObject* page : myPages)
    if (page->mySelectedItem) page->mySelectedItem->SetMyValue(page->mySelectedItem->MyValue());
  pagesMade = true;
}

void ShopData::OnSelectedItemChanged(int) {
  if (!selectedShopItemBlade) return;
  // The id is read from the shop's own value and the argument is ignored. oldSelection starts at
  // 0, so a first report of item 0 raises no refresh.
  const int now = selectedShopItemBlade->MyValue();
  if (now == oldSelection) return;
  oldSelection = now;
  if (OnShopRefresh) OnShopRefresh->RaiseInt(now);
}

void ShopData::InvokeRandomUnlock() {
  if (!myPages.empty() && !myPages[0]->myItems.empty()) {
    // A page of 9 items gives a count of 9, one of 20 gives 12; the draw is from index 0 to count
    // - 1.
    const int count = std::min<int>(12, static_cast<int>(myPages[0]->myItems.size()));
    myPages[0]->myItems[engine::Random::Range(0, count)].Unlock();
  }
  Invoke("InvokeRandomUnlock", 5, [this] { InvokeRandomUnlock(); });
}

void ShopData::CollectPageItemHandlers() {
  myPageItemHandlers = GetComponentsInChildren<PageItemHandler>(true);
}

}  // namespace ShopUI
