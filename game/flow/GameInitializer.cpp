/*
 * Walks a list of members, either the authored GI_initializablesList or the sorted one gathered
 * from the scene, and raises OnGameInitialized when the list runs out. Both walks share counter,
 * which starts at -1 and goes up before it is used, so the first member has index 0. The authored
 * walk continues through onInit, the sorted one through Advance, and both end in RaiseInitialized.
 */
#include "game/flow/GameInitializer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/data/GameEvent.h"

namespace GameLogic {

void GameInitializer::Start() {
  // Hooked up before the first step, because a member may call back at once and onInit must
  // already lead to the next one.
  onInit.Add(this, &GameInitializer::StartInitialization);
  StartInitialization();
}

std::function<void()> GameInitializer::Advance(void (GameInitializer::*step)()) {
  engine::Ref<GameInitializer> self(this);
  return [self, step] {
    if (GameInitializer* g = self.get()) (g->*step)();
  };
}

void GameInitializer::StartInitialization() {
  ++counter;
  if (counter >= static_cast<int>(GI_initializablesList.size())) {
    RaiseInitialized();
    return;
  }
  const InitializablesHolder& entry = GI_initializablesList[counter];
  IInitializable* member = entry.GetInitializable();
  if (!member) {
    // A missing member would stall the run for good; skip it and say so.
    engine::Debug::LogError("GameInitializer: chain member " + entry.Name + " is missing");
    // counter goes up again in this call, so with entry 2 missing entry 3 is tried next.
    StartInitialization();
    return;
  }
  engine::Ref<GameInitializer> self(this);
  member->OnInitialized([self] {
    if (GameInitializer* g = self.get()) g->onInit.Invoke();
  });
}

void GameInitializer::InitializeGame() {
  sorted = engine::FindObjectsOfType<IInitializable>();
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](IInitializable* a, IInitializable* b) { return a->InitOrder() < b->InitOrder(); });
  InitializerCall();
}

void GameInitializer::InitializerCall() {
  ++counter;
  if (counter >= static_cast<int>(sorted.size())) {
    RaiseInitialized();
    return;
  }
  sorted[counter]->OnInitialized(Advance(&GameInitializer::InitializerCall));
}

void GameInitializer::RaiseInitialized() {
  // A member calling back twice at the end of the chain must not start the run twice.
  if (raised_) return;
  raised_ = true;
  if (OnGameInitialized) OnGameInitialized->RaiseEmpty();
}

}  // namespace GameLogic
