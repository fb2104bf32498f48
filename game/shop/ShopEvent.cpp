/*
 * Delivers a raise to the listeners, then to the code subscribers, then down the chain of default
 * events, which get the empty form even when an item was raised. The chain is walked in one loop
 * that remembers the events already reached.
 */
#include "game/shop/ShopEvent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/shop/ShopEventListener.h"

namespace ShopUI {

template <class F>
void ShopEvent::VisitListeners(F&& visit) {
  // Re-check the index against the list as it is now: a listener may unregister itself.
  for (int i = static_cast<int>(listeners.size()) - 1; i >= 0; --i) {
    // If the visit at index 4 cuts a list of five down to two, indices 3 and 2 are skipped and 1
    // is next.
    if (i >= static_cast<int>(listeners.size())) continue;
    visit(*listeners[i]);
  }
}

void ShopEvent::RaiseEmptyHere() {
  VisitListeners([](ShopEventListener& l) { l.RaiseEmpty(); });
  if (!OnRaiseEmpty.empty()) OnRaiseEmpty.Invoke();
}

void ShopEvent::RaiseDefaults() {
  // Starting with this event itself means that a chain A, B, A raises B once and stops on reaching
  // A.
  std::vector<const ShopEvent*> seen{this};
  for (ShopEvent* e = DefaultShopEventTOCall; e; e = e->DefaultShopEventTOCall) {
    if (std::find(seen.begin(), seen.end(), e) != seen.end()) {
      engine::Debug::LogError("ShopEvent '" + name() + "': its default events loop back to '" + e->name() +
                              "'; the chain stops there");
      return;
    }
    seen.push_back(e);
    // Not RaiseEmpty, which would walk the rest of the chain again from each event on it.
    e->RaiseEmptyHere();
  }
}

void ShopEvent::RaiseShopItem(ShopItem* item) {
  VisitListeners([item](ShopEventListener& l) { l.RaiseShopItem(item); });
  if (!OnRaiseShopItem.empty()) OnRaiseShopItem.Invoke(item);
  RaiseDefaults();
}

void ShopEvent::RaiseEmpty() {
  RaiseEmptyHere();
  RaiseDefaults();
}

void ShopEvent::RegisterListener(ShopEventListener* listener) {
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
    listeners.push_back(listener);
}

void ShopEvent::UnregisterListener(ShopEventListener* listener) {
  listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

}  // namespace ShopUI
