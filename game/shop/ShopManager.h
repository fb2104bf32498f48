#pragma once
// Makes the shop's page objects, one per catalogue page: the first reuses the `page`
// template itself, each later one is a copy of it under `pageHolder`. All pages sit at the
// same place; the tabs show one at a time.
//
// Editor wiring: page (built from a prefab, so that it can be copied), pageHolder.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace DataSystem {
class IntValue;
}

namespace ShopUI {

class IProduct;

class ShopManager : public engine::Component {
 public:
  engine::GameObject* page = nullptr;
  engine::Transform* pageHolder = nullptr;
  int pageCount = 0;
  int ScreenWidth = 0, ScreenHeight = 0;

  void Awake() override;
  // Returns the page object made (null without a template).
  engine::GameObject* MakePages(const std::vector<IProduct*>& products, bool randomAssign,
                                DataSystem::IntValue* randomAvailabilityCUrrency, int randomAvailabilityCost,
                                bool extraMoney);

 private:
  int counter = 0;
};

}  // namespace ShopUI
