/*
 * Switches on whichever arrival objects are wired, invokes the local responses, then raises the
 * restart position, using its own when none is set.
 */
#include "game/knife/SafePointReached.h"

#include "engine/core/GameObject.h"
#include "game/data/GameEvent.h"

void SafePointReached::OnCheckPointReached() {
  for (engine::GameObject* go : {arrivalFlag, conffeti, text})
    if (go) go->SetActive(true);
  OnSafePointReached.Invoke();
  if (OnCheckPointReachedEvent)
    OnCheckPointReachedEvent->RaiseVector3(restartPosition ? restartPosition->position() : transform().position());
}
