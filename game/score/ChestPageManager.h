#pragma once
// The chest page: a grid of closed chests opened with keys, one key each. With one key
// left the chest holds a random chest knife the player does not own yet; with more it
// holds coins. The page sizes itself to 90 % of the screen width and 70 % of its height.
//
// Editor wiring: page, pageHolder, pageSetup, chestButtons, chestKeys, unlockedItems,
// chestItems (the knife ids a chest may hold), randomMoneyValue (non-empty), mainScore,
// OnChestOpened (the chest index and what it held: a knife id, or -coins).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace DataSystem {
class IntValue;
}
class UnlockedItemsScriptableObject;

class ChestPageManager : public engine::Component {
 public:
  engine::GameObject* page = nullptr;
  engine::Transform* pageHolder = nullptr;
  engine::RectTransform* pageSetup = nullptr;
  float ScreenWidth = 0;
  float ScreenHeight = 0;

  std::vector<engine::Button*> chestButtons;
  DataSystem::IntValue* chestKeys = nullptr;
  UnlockedItemsScriptableObject* unlockedItems = nullptr;
  std::vector<int> chestItems;
  std::vector<int> randomMoneyValue{50, 100, 150, 200};
  DataSystem::IntValue* mainScore = nullptr;
  engine::ResponseList<int, int> OnChestOpened;

  void Start() override;
  // The tap on chest `index`; an opened chest or no key does nothing.
  void OpenChest(int index);
  bool Opened(int index) const;

 private:
  std::vector<bool> opened_;
};
