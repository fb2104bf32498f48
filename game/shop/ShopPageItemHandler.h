#pragma once
// A chest on the chest page. A tap spends one key: the last key opens a random locked
// knife of the chest page, any other key pays one of `randomMoneyValue` into
// `moneyCurrency` and shows the coin picture. The knife runs its click actions, which keep
// it owned after a restart. A chest opens once until it is set up again.
//
// Editor wiring: img_icon, the three sprites, chestKeys, chestPageItems, randomMoneyValue,
// moneyCurrency.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/shop/IPageItemHandler.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine
namespace DataSystem {
class IntValue;
}

namespace ShopUI {

class PageScriptableObject;

class ShopPageItemHandler : public engine::Component, public IPageItemHandler, public IConsumable {
 public:
  engine::RectTransform* myRectTransform = nullptr;
  engine::RectTransform* myImageRectTransform = nullptr;
  engine::Image* img_icon = nullptr;
  std::shared_ptr<engine::Sprite> spr_ChestIconClosed, spr_Rewarded, rewardsMoney;
  std::vector<int> randomMoneyValue;
  DataSystem::IntValue* chestKeys = nullptr;
  PageScriptableObject* chestPageItems = nullptr;
  DataSystem::IntValue* moneyCurrency = nullptr;
  bool opened = false;

  engine::RectTransform* MyRectTransform() const override { return myRectTransform; }
  engine::RectTransform* MyImageRectTransform() const override { return myImageRectTransform; }
  void SetMyAnchors(float xMin, float yMin, engine::RectTransform* element) override;
  IConsumable* GetMyIConsumable() override { return this; }
  void SetConsumable(IProduct* product) override;
  void EnableSelection() {}
  void OnButtonClickedInvoker();
};

}  // namespace ShopUI
