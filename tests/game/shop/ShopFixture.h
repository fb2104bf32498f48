#pragma once
// A catalogue without scene pieces: pages of plain knives with the coin balance, the
// selected-knife value, both item events and the selection holder, and a ShopData over
// them. Assets are owned here and outlive the runtime.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "game/data/GameEvent.h"
#include "game/data/IntValue.h"
#include "game/data/UnlockedItemsScriptableObject.h"
#include "game/shop/PageScriptableObject.h"
#include "game/shop/SelectedShopItemBlade.h"
#include "game/shop/ShopData.h"
#include "game/shop/ShopEvent.h"
#include "tests/support/OwnedAssets.h"

namespace shop_test {

class ShopFixture : public ::testing::Test {
 protected:
  ShopFixture() {
    engine::PlayerPrefs::DeleteAll();
    coins = Make<DataSystem::IntValue>("Coins");
    selected = Make<DataSystem::IntValue>("SelectedItem");
    progressKnife = Make<DataSystem::IntValue>("UnlockedKnife");
    unlockedEvent = Make<ShopUI::ShopEvent>("S_OnItemUnlocked");
    selectedEvent = Make<ShopUI::ShopEvent>("S_OnItemSelected");
    holder = Make<ShopUI::SelectedShopItemBlade>("SelectedShopItemBlade");
    unlocked = Make<UnlockedItemsScriptableObject>("UnlockedItems");
    refresh = Make<DataSystem::GameEvent>("OnShopRefresh");
  }
  ~ShopFixture() override {
    rt.reset();
    engine::PlayerPrefs::DeleteAll();
  }

  template <class T>
  T* Make(const std::string& name) {
    return owned_.Make<T>(name);
  }

  ShopUI::PageScriptableObject* Page(int items, ShopUI::UnlockType type = ShopUI::UnlockType::CurrencyUnlock,
                                     int firstPrice = 100) {
    auto* p = Make<ShopUI::PageScriptableObject>("Page" + std::to_string(pages.size()));
    p->thisPageUnlockType = type;
    p->mySelectedItem = selected;
    p->S_OnItemUnlocked = unlockedEvent;
    p->S_OnItemSelected = selectedEvent;
    p->MySelectedItem = holder;
    p->currency = coins;
    for (int i = 0; i < items; ++i) {
      ShopUI::ShopItem& item = p->myItems.emplace_back();
      item.Name = p->name() + " knife " + std::to_string(i);
      item.Price = firstPrice + 10 * i;
      item.unlocked = true;  // as an asset may hold it: the first launch must clear it
    }
    pages.push_back(p);
    return p;
  }

  // A ShopData over the pages; its set-up has run as PopulateShop runs it.
  ShopUI::ShopData* MakeShop(bool populate = true) {
    ShopUI::ShopData* sd;
    {
      engine::Runtime::BuildScope scope;
      sd = engine::GameObject::Create("ShopData")->AddComponent<ShopUI::ShopData>();
      sd->myPages = pages;
      sd->unlockedItems = unlocked;
      sd->SelectedShopItemBlade = holder;
      sd->selectedShopItemBlade = selected;
      sd->currentlyUnlockedKnife = progressKnife;
      sd->OnShopRefresh = refresh;
    }
    if (populate) sd->PopulateShop();
    return sd;
  }

  OwnedAssets owned_;
  DataSystem::IntValue* coins = nullptr;
  DataSystem::IntValue* selected = nullptr;
  DataSystem::IntValue* progressKnife = nullptr;
  ShopUI::ShopEvent* unlockedEvent = nullptr;
  ShopUI::ShopEvent* selectedEvent = nullptr;
  ShopUI::SelectedShopItemBlade* holder = nullptr;
  UnlockedItemsScriptableObject* unlocked = nullptr;
  DataSystem::GameEvent* refresh = nullptr;
  std::vector<ShopUI::PageScriptableObject*> pages;
  std::unique_ptr<engine::Runtime> rt = std::make_unique<engine::Runtime>();
};

}  // namespace shop_test
