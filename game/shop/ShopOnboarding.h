#pragma once
// The shop's onboarding gift: at level `unlockLevel` a canvas presents knife 3 as a gift.
//
// Editor wiring: myCanvas, playerlevel, unlockLevel.
#include "engine/core/Component.h"

namespace engine {
class Canvas;
}
namespace DataSystem {
class IntValue;
}

namespace ShopUI {

class ShopOnboarding : public engine::Component {
 public:
  static constexpr int kGiftKnife = 3;

  engine::Canvas* myCanvas = nullptr;
  DataSystem::IntValue* playerlevel = nullptr;
  int unlockLevel = 5;

  void CheckIfEligible();
  void OnClose();
};

}  // namespace ShopUI
