#pragma once
// Shows the coin balance in the shop and follows every change of it.
//
// Editor wiring: coins, label.
#include "engine/core/Component.h"

namespace engine {
class TextBase;
}
namespace DataSystem {
class IntValue;
}

namespace ShopUI {

class ShopCoinsLabel : public engine::Component {
 public:
  DataSystem::IntValue* coins = nullptr;
  engine::TextBase* label = nullptr;

  void OnEnable() override;

 private:
  void Show();
};

}  // namespace ShopUI
