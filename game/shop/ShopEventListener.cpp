/*
 * Joins its event's listener list on enable and leaves it on disable. Each raise goes to the
 * callbacks directly or through a coroutine that waits first.
 */
#include "game/shop/ShopEventListener.h"

#include "engine/core/Log.h"
#include "game/shop/ShopEvent.h"

namespace ShopUI {

void ShopEventListener::Awake() {
  if (!Event) engine::Debug::LogError("ShopEventListener on '" + gameObject().name() + "': Event is not set");
}

void ShopEventListener::OnEnable() {
  if (Event) Event->RegisterListener(this);
}

void ShopEventListener::OnDisable() {
  // Also reached from OnDestroy; a second removal finds nothing to erase.
  if (Event) Event->UnregisterListener(this);
}

void ShopEventListener::RaiseShopItem(ShopItem* item) {
  // With no delay the callbacks run inside the raise, before the event goes on to its next
  // listener.
  if (delay > 0)
    StartCoroutine(ForwardItemLater(item));
  else
    OnRaiseShopItem.Invoke(item);
}

void ShopEventListener::RaiseEmpty() {
  if (delay > 0)
    StartCoroutine(ForwardEmptyLater());
  else
    OnRaiseEmpty.Invoke();
}

engine::Routine ShopEventListener::ForwardItemLater(ShopItem* item) {
  co_await engine::WaitForSeconds{delay};
  OnRaiseShopItem.Invoke(item);
}

engine::Routine ShopEventListener::ForwardEmptyLater() {
  co_await engine::WaitForSeconds{delay};
  OnRaiseEmpty.Invoke();
}

}  // namespace ShopUI
