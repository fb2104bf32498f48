/*
 * Delivers a raise synchronously through one shared path: VisitListeners announces the event's
 * name and walks the listeners, then the typed raise invokes its own delegate if that has
 * handlers, and most raises end in RaiseChained. The listener list holds plain pointers that
 * GameEventListeners adds and removes as it is enabled and disabled, so a listener has to
 * unregister before it is destroyed.
 */
#include "game/data/GameEvent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/data/GameEventListeners.h"

namespace DataSystem {

template <class F>
void GameEvent::VisitListeners(F&& visit) {
  // Runs before any listener, so a tool sees the name first; a chained event comes through here
  // too and announces its own.
  OnAnyRaise.Invoke(name());
  // From the end, re-checking the index against the list as it is now: a listener that
  // unregisters itself (or others) must not make the next one be skipped or overrun.
  for (int i = static_cast<int>(listeners.size()) - 1; i >= 0; --i) {
    // With four listeners, if the one at index 3 removes two, the size drops to 2: index 2 is
    // skipped here and the walk goes on at 1.
    if (i >= static_cast<int>(listeners.size())) continue;
    visit(*listeners[i]);
  }
}

// The payload is dropped at this point. RaiseEmpty chains onward in turn, so a chain must not lead
// back to an event already in it, or the recursion would not end.
void GameEvent::RaiseChained() {
  if (DefaultGameEventTOCall) DefaultGameEventTOCall->RaiseEmpty();
}

void GameEvent::RaiseEmpty() {
  VisitListeners([](GameEventListeners& l) { l.RaiseEmpty(); });
  if (!OnRaiseEmpty.empty()) OnRaiseEmpty.Invoke();
  RaiseChained();
}

void GameEvent::RaiseVector3(engine::Vector3 position) {
  VisitListeners([&](GameEventListeners& l) { l.RaiseVector3(position); });
  if (!OnRaiseVector3.empty()) OnRaiseVector3.Invoke(position);
  RaiseChained();
}

void GameEvent::RaiseInt(int value) {
  VisitListeners([&](GameEventListeners& l) { l.RaiseInt(value); });
  if (!OnRaiseInt.empty()) OnRaiseInt.Invoke(value);
  RaiseChained();
}

void GameEvent::RaiseFloat(float value) {
  VisitListeners([&](GameEventListeners& l) { l.RaiseFloat(value); });
  if (!OnRaiseFloat.empty()) OnRaiseFloat.Invoke(value);
  RaiseChained();
}

void GameEvent::RaiseString(const std::string& value) {
  VisitListeners([&](GameEventListeners& l) { l.RaiseString(value); });
  if (!OnRaiseString.empty()) OnRaiseString.Invoke(value);
  RaiseChained();
}

void GameEvent::RaiseBool(bool value) {
  VisitListeners([&](GameEventListeners& l) { l.RaiseBool(value); });
  if (!OnRaiseBool.empty()) OnRaiseBool.Invoke(value);
  RaiseChained();
}

void GameEvent::RaiseTransform(engine::Transform* value) {
  VisitListeners([&](GameEventListeners& l) { l.RaiseTransform(value); });
  if (!OnRaiseTransform.empty()) OnRaiseTransform.Invoke(value);
  RaiseChained();
}

void GameEvent::RaiseITargetable(ITargetable* target) {
  VisitListeners([&](GameEventListeners& l) { l.RaiseITargetable(target); });
  if (!OnITargetableRaise.empty()) OnITargetableRaise.Invoke(target);
  RaiseChained();
}

void GameEvent::RaiseIntVector3(int value1, engine::Vector3 pos) {
  VisitListeners([&](GameEventListeners& l) { l.RaiseIntVector3(value1, pos); });
  if (!OnRaiseIntVector3.empty()) OnRaiseIntVector3.Invoke(value1, pos);
  RaiseChained();
}

void GameEvent::RaiseGameObjectFloat(engine::GameObject* go, float respawnDelay) {
  VisitListeners([&](GameEventListeners& l) { l.RaiseGameObjectFloat(go, respawnDelay); });
  if (!OnSomeoneDied.empty()) OnSomeoneDied.Invoke(go, respawnDelay);
  RaiseChained();
}

void GameEvent::RaiseABTest(ABTest* test) {
  VisitListeners([&](GameEventListeners& l) { l.RaiseABTest(test); });
  if (!OnRaiseABTest.empty()) OnRaiseABTest.Invoke(test);
}

// Each listener gets its own copy of the callback, because the lambda passes it on as an lvalue;
// with several listeners it may therefore be called more than once.
void GameEvent::RaiseBoolCallback(std::function<void(bool)> method) {
  VisitListeners([&](GameEventListeners& l) { l.RaiseBoolCallback(method); });
  RaiseChained();
}

void GameEvent::RegisterListener(GameEventListeners* listener) {
  if (!listener) return;
  if (registeredListeners) {
    const std::string& who = listener->gameObject().name();
    // Compared by name, so two objects sharing a name leave a single entry.
    if (std::find(registeredListeners->begin(), registeredListeners->end(), who) == registeredListeners->end())
      registeredListeners->push_back(who);
  }
  // Compared by pointer, so registering twice still gives one answer per raise.
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void GameEvent::UnregisterListener(GameEventListeners* listener) { std::erase(listeners, listener); }

}  // namespace DataSystem
