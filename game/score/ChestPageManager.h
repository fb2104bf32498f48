#pragma once
// The chest page at the level's end: a grid of closed chests (the shop's chest buttons)
// set up from the chest page's products when the page first opens, sized to 90 % of the
// screen width and 70 % of its height. Each chest costs one key: the last key held opens a
// knife of the chest page, any other key a purse of coins (the chest button's rule).
//
// Editor wiring: page, pageHolder, chestPage, pageSetup; the page manager and the page
// handler are found among the page's children.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace ShopUI {
class PageHandler;
class PageManager;
class PageScriptableObject;
}  // namespace ShopUI

class ChestPageManager : public engine::Component {
 public:
  engine::GameObject* page = nullptr;
  engine::Transform* pageHolder = nullptr;
  ShopUI::PageManager* pmanager = nullptr;
  ShopUI::PageHandler* pHandler = nullptr;
  ShopUI::PageScriptableObject* chestPage = nullptr;
  engine::RectTransform* pageSetup = nullptr;
  float ScreenWidth = 0;
  float ScreenHeight = 0;

  void Start() override;
};
