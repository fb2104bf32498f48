/*
 * Keeps the component registered with its event only while enabled, and runs the editor responses
 * either at once or from a coroutine.
 */
#include "game/data/GameEventListeners.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace DataSystem {

void GameEventListeners::Start() { Require(Event, "Event"); }

void GameEventListeners::OnEnable() {
  if (Event) Event->RegisterListener(this);
}

void GameEventListeners::OnDisable() {
  if (Event) Event->UnregisterListener(this);
}

void GameEventListeners::RaiseEmpty() {
  if (delay > 0)
    StartCoroutine(Delay([this] { OnRaiseEmpty.Invoke(); }));
  else
    OnRaiseEmpty.Invoke();
}

void GameEventListeners::RaiseInt(int value) {
  if (delay > 0)
    StartCoroutine(Delay([this, value] { OnRaiseInt.Invoke(value); }));
  else
    OnRaiseInt.Invoke(value);
}

// Taking the function by value keeps it, and the int it captured, alive in the coroutine frame
// across the wait.
engine::Routine GameEventListeners::Delay(std::function<void()> delayDelegate) {
  co_await engine::WaitForSeconds{delay};
  if (delayDelegate) delayDelegate();
}

}  // namespace DataSystem
