#pragma once
// The sign-in calendar's shop over the catalogue: the knives of one shop page, unlocked as
// a gift (owned, kept in the unlocked list, selected) and then through the item itself,
// and the shop panel shown and filled. The catalogue's ids and ownership are brought up to
// date before each read, so the calendar sees them even before the shop has started.
//
// Editor wiring: shopData, items (the page whose knives the calendar pays), save (writes
// the save document, so a knife paid by a claim is kept).
#include <functional>

#include "engine/core/Component.h"
#include "game/daily/SignKnifeShop.h"

namespace ShopUI {
class PageScriptableObject;
class ShopData;
}  // namespace ShopUI

class ShopDataKnifeShop : public engine::Component, public SignKnifeShop {
 public:
  ShopUI::ShopData* shopData = nullptr;
  ShopUI::PageScriptableObject* items = nullptr;
  std::function<void()> save;

  void Awake() override;
  std::vector<Knife> PageKnives() override;
  void Unlock(int id) override;
  void OpenShop() override;
};
