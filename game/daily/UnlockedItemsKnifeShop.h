#pragma once
// The sign-in calendar's shop over the owned-items record: a fixed page of knife ids, a
// knife is unlocked when the record holds its id, and unlocking adds the id and saves the
// document at once, so a knife paid by a claim survives a crash. A component, so the
// scene owns it beside the calendar that uses it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/daily/SignKnifeShop.h"

class UnlockedItemsScriptableObject;

class UnlockedItemsKnifeShop : public engine::Component, public SignKnifeShop {
 public:
  struct Entry {
    int ID = 0;
    engine::Color color{1, 1, 1, 1};
  };

  UnlockedItemsScriptableObject* unlockedItems = nullptr;
  std::vector<Entry> page;
  // Saves the document holding `unlockedItems`; shows the shop.
  std::function<void()> save;
  std::function<void()> openShop;

  std::vector<Knife> PageKnives() override;
  void Unlock(int id) override;
  void OpenShop() override;
};
