#pragma once
// The shop's own event channel, carrying a catalogue item. A raise reaches the registered
// listeners last-registered first, then the code subscribers, then the default event
// (raised empty), whose own default follows in turn. A default chain that loops back is
// cut where it repeats, with one log line, instead of raising forever.
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Delegate.h"

namespace ShopUI {

class ShopItem;
class ShopEventListener;

class ShopEvent : public engine::Asset {
 public:
  std::string MethodToCall;
  std::vector<ShopEventListener*> listeners;
  engine::Delegate<void(ShopItem*)> OnRaiseShopItem;
  engine::Delegate<void()> OnRaiseEmpty;
  bool methodSet = false;
  int lockedMethod = 0;
  ShopEvent* DefaultShopEventTOCall = nullptr;

  const std::string& GetMethodToCall() const { return MethodToCall; }

  void RaiseShopItem(ShopItem* item);
  void RaiseEmpty();
  void RegisterListener(ShopEventListener* listener);
  void UnregisterListener(ShopEventListener* listener);

 private:
  template <class F>
  void VisitListeners(F&& visit);
  void RaiseEmptyHere();
  void RaiseDefaults();
};

}  // namespace ShopUI
