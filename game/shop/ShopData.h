#pragma once
// The catalogue: its pages, the catalogue-wide item ids (0, 1, 2, ... over the pages in
// order; item 0 is the default knife), ownership and the selected knife. Ownership
// survives a restart through the unlocked-items asset, the selection through its value.
// On a first launch (nothing in the unlocked list) only item 0 is owned.
//
// Editor wiring: myPages, sm, unlockedItems, SelectedShopItemBlade, selectedShopItemBlade,
// currentlyUnlockedKnife, OnShopRefresh, useShop, panel, shopButton.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class UnlockedItemsScriptableObject;
namespace DataSystem {
class BoolValue;
class GameEvent;
class IntValue;
}  // namespace DataSystem

namespace ShopUI {

class PageItemHandler;
class PageScriptableObject;
class SelectedShopItemBlade;
class ShopItem;
class ShopManager;

class ShopData : public engine::Component {
 public:
  // Editor heading "ShopItems".
  std::vector<PageScriptableObject*> myPages;
  ShopManager* sm = nullptr;
  UnlockedItemsScriptableObject* unlockedItems = nullptr;
  ShopUI::SelectedShopItemBlade* SelectedShopItemBlade = nullptr;
  DataSystem::IntValue* selectedShopItemBlade = nullptr;
  DataSystem::IntValue* currentlyUnlockedKnife = nullptr;
  DataSystem::GameEvent* OnShopRefresh = nullptr;
  DataSystem::BoolValue* useShop = nullptr;
  engine::GameObject* panel = nullptr;
  bool pagesMade = false;
  std::vector<PageItemHandler*> myPageItemHandlers;
  int oldSelection = 0;
  engine::GameObject* shopButton = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  ShopItem* GetItemById(int id) const;
  // 0 for an empty catalogue.
  int GetMaxItemID() const;
  // Sets the owned flag only; raises nothing.
  void UnlockThisItem(int id);
  // A gift: owned without events, kept in the unlocked list, and selected (the selection
  // is written even when no item has the id).
  void UnlockOnboardingKnife(int id);
  void ProgressionUnlock();
  void PopulateShop();
  void OnSelectedItemChanged(int value);
  // Unlocks a random knife of the first twelve of page 0, again every 5 s while alive.
  void InvokeRandomUnlock();

  void SetIdsForShopItems();
  void SetUnlockedItems();
  void SetSelectedItems();
  void SetupItems(PageScriptableObject& page);

 private:
  engine::Routine StartUp();
  void CollectPageItemHandlers();
};

}  // namespace ShopUI
