/*
 * Offers a fixed page of knives and looks up their ownership in the record at each call. Without a
 * record the knives all read as locked and Unlock does nothing.
 */
#include "game/daily/UnlockedItemsKnifeShop.h"

#include "game/data/UnlockedItemsScriptableObject.h"

std::vector<SignKnifeShop::Knife> UnlockedItemsKnifeShop::PageKnives() {
  std::vector<Knife> knives;
  for (const Entry& e : page) {
    Knife k;
    k.ID = e.ID;
    k.unlocked = unlockedItems && unlockedItems->Contains(e.ID);
    k.color = e.color;
    knives.push_back(k);
  }
  return knives;
}

void UnlockedItemsKnifeShop::Unlock(int id) {
  if (!unlockedItems) return;
  unlockedItems->AddId(id);
  if (save) save();
}

void UnlockedItemsKnifeShop::OpenShop() {
  if (openShop) openShop();
}
