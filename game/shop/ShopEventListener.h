#pragma once
// Forwards a shop event to editor callbacks while enabled, at once or after `delay`
// seconds of game time. Each raise starts its own wait; deactivating the object drops the
// waits still pending.
//
// Editor wiring: Event, delay, OnRaiseShopItem and/or OnRaiseEmpty.
#include <string>

#include "engine/core/Component.h"
#include "game/data/EventResponses.h"

namespace ShopUI {

class ShopEvent;
class ShopItem;

class ShopEventListener : public engine::Component {
 public:
  float delay = 0;
  ShopEvent* Event = nullptr;
  DataSystem::EventShopItem OnRaiseShopItem;
  DataSystem::EventShopEmpty OnRaiseEmpty;
  std::string MethodToCall;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  void RaiseShopItem(ShopItem* item);
  void RaiseEmpty();

 private:
  engine::Routine ForwardItemLater(ShopItem* item);
  engine::Routine ForwardEmptyLater();
};

}  // namespace ShopUI
