#pragma once
// What content/ wires scene objects with, in place of an editor's inspector: the value
// assets and events looked up by name, and a listener for a named global event. Handlers
// are bound with the listener's response lists (`AddPersistent(target, &Type::Handler)`).
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "game/data/ABTest.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GameEventListeners.h"
#include "game/data/IntValue.h"

namespace content {

inline engine::AssetDatabase& Db() { return engine::AssetDatabase::Instance(); }
inline DataSystem::IntValue* Int(const char* name) { return Db().Get<DataSystem::IntValue>(name); }
inline DataSystem::BoolValue* Bool(const char* name) { return Db().Get<DataSystem::BoolValue>(name); }
inline DataSystem::GameEvent* Event(const char* name) { return Db().Get<DataSystem::GameEvent>(name); }
inline ABTest* Test(const char* name) { return Db().Get<ABTest>(name); }

// A listener on `on` for the event `event`; its responses run while it is enabled.
inline DataSystem::GameEventListeners* Listen(engine::GameObject* on, const char* event) {
  auto* l = on->AddComponent<DataSystem::GameEventListeners>();
  l->Event = Event(event);
  return l;
}

}  // namespace content
