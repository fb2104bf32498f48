#pragma once
// The ids of the shop items the player owns, in the order they were unlocked. Loading
// merges: ids already held stay, none is removed.
#include <algorithm>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "game/data/ISaveDataHolderJson.h"

class UnlockedItemsScriptableObject : public engine::Asset, public DataSystem::ISaveDataHolderJson {
 public:
  static constexpr const char* kRecordName = "UnlockedItems";

  std::vector<int> UnlockedItems;

  // Any shop record with an integer `ID` (ShopUI::ShopItem).
  template <class Item>
  void AddToUnlcked(const Item& item) {
    AddId(item.ID);
  }
  void AddId(int id) {
    if (!Contains(id)) UnlockedItems.push_back(id);
  }
  bool Contains(int id) const {
    return std::find(UnlockedItems.begin(), UnlockedItems.end(), id) != UnlockedItems.end();
  }

  DataSystem::SaveDataHolder GetMyData() override;
  void SetMyData(DataSystem::SaveDataHolder loadedData) override;
  void ResetMyData() override { UnlockedItems.clear(); }
};
