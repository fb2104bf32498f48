#pragma once
// Relays a pointer press on a page's random-unlock button to its callbacks.
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "engine/ui/EventSystem.h"

namespace ShopUI {

class RandomUnlockClickHandler : public engine::Component, public engine::PointerHandler {
 public:
  engine::ResponseList<> OnRandomClicked;

  void OnPointerDown(const engine::PointerEventData&) override { OnRandomClicked.Invoke(); }
};

}  // namespace ShopUI
