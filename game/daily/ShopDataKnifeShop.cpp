/*
 * Adapts the shop catalogue to the sign-in calendar by copying one page's items into plain knives
 * and passing unlocks and openings on. Without a catalogue the page is empty and the other calls
 * do nothing.
 */
#include "game/daily/ShopDataKnifeShop.h"

#include "engine/core/Log.h"
#include "game/shop/PageScriptableObject.h"
#include "game/shop/ShopData.h"
#include "game/shop/ShopItem.h"

void ShopDataKnifeShop::Awake() {
  if (!shopData) engine::Debug::LogError(gameObject().name() + ": ShopDataKnifeShop.shopData is not set");
}

std::vector<SignKnifeShop::Knife> ShopDataKnifeShop::PageKnives() {
  std::vector<Knife> knives;
  if (!items || !shopData) return knives;
  // Both updates must precede the loop, which copies each item's id and ownership as they stand.
  shopData->SetIdsForShopItems();
  shopData->SetUnlockedItems();
  for (const ShopUI::ShopItem& item : items->myItems) {
    Knife k;
    k.ID = item.ID;
    k.unlocked = item.unlocked;
    k.icon = item.myIcon();
    knives.push_back(k);
  }
  return knives;
}

void ShopDataKnifeShop::Unlock(int id) {
  if (!shopData) return;
  shopData->UnlockOnboardingKnife(id);
  if (ShopUI::ShopItem* item = shopData->GetItemById(id)) item->Unlock();
  // Saving comes last so that the written document includes the unlock.
  if (save) save();
}

void ShopDataKnifeShop::OpenShop() {
  if (!shopData) return;
  if (shopData->panel) shopData->panel->SetActive(true);
  shopData->PopulateShop();
}
