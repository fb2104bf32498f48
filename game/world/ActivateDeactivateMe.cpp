/*
 * Switches a separate target object on and off; with no target set, Awake logs an error and both
 * switches do nothing.
 */
#include "game/world/ActivateDeactivateMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void ActivateDeactivateMe::Awake() {
  if (!target) {
    engine::Debug::LogError("ActivateDeactivateMe on " + gameObject().name() + ": target is not set");
    return;
  }
  if (startHidden) target->SetActive(false);
}

void ActivateDeactivateMe::ActivateMe() {
  if (target) target->SetActive(true);
}

void ActivateDeactivateMe::DeactivateMe() {
  if (target) target->SetActive(false);
}
