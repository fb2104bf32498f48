#pragma once
// A holder for a wall-down score callback; nothing in the game sets or raises it yet, it is
// kept for the level pieces that carry it.
#include "engine/core/AssetDatabase.h"
#include "engine/core/Delegate.h"

class EventSystemScriptable : public engine::Asset {
 public:
  static EventSystemScriptable* aInstance() { return aInstance_.get(); }
  static void SetaInstance(EventSystemScriptable* v) { aInstance_ = v; }

  engine::Delegate<void(int, int)> OnWallDownSoreMultiplier;

  void Init() {}

 private:
  static inline engine::Ref<EventSystemScriptable> aInstance_;
};
