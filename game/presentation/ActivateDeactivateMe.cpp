/*
 * Switches the direct children and leaves this object itself active, so the component can still
 * take the next call.
 */
#include "game/presentation/ActivateDeactivateMe.h"

#include "engine/core/GameObject.h"

void ActivateDeactivateMe::SetChildren(bool on) {
  for (engine::Transform* c : transform().children()) c->gameObject().SetActive(on);
}

void ActivateDeactivateMe::Start() {
  // An activation can arrive before Start, and hiding the children now would undo it.
  if (!visited) SetChildren(false);
}

void ActivateDeactivateMe::ActivateMe() {
  visited = true;
  SetChildren(true);
}

void ActivateDeactivateMe::DeactivateMe() { SetChildren(false); }
