/*
 * Searches up the collider's parents for the knife's checker, so a child collider of the knife
 * kills it too.
 */
#include "game/knife/TriggerDeath.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/knife/KnifeCollisionChecker.h"

void TriggerDeath::OnTriggerEnter(engine::Collider& other) {
  if (used) return;
  used = true;
  if (auto* kcc = other.GetComponentInParent<KnifeCollisionChecker>()) kcc->Die();
}
