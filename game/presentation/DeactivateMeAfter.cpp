/*
 * Each enabling schedules one delayed call that switches the whole object off.
 */
#include "game/presentation/DeactivateMeAfter.h"

#include "engine/core/GameObject.h"

void DeactivateMeAfter::OnEnable() {
  Invoke("Deactivate", timer, [this] { gameObject().SetActive(false); });
}
