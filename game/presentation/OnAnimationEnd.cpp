/*
 * Forwards an animation's callback to the wired event, if any.
 */
#include "game/presentation/OnAnimationEnd.h"

#include "game/data/GameEvent.h"

void OnAnimationEnd::OnAnimationEnded() {
  if (OnAnimationEndEvent) OnAnimationEndEvent->RaiseEmpty();
}
