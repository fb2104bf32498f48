/*
 * Passes the popup animation's callback to its event, if wired.
 */
#include "game/presentation/OnAnimationEndPopup.h"

#include "game/data/GameEvent.h"

void OnAnimationEndPopup::OnAnimationEnded() {
  if (OnAnimationEndEvent) OnAnimationEndEvent->RaiseEmpty();
}
