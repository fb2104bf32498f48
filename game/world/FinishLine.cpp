/*
 * Ends the run along two paths that share finished_: a slab hit stops the knife and calls Finish
 * after a delay, while the catcher's trigger calls it at once. Finish freezes the body and raises
 * the haptic and the success event.
 */
#include "game/world/FinishLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"
#include "game/knife/KnifeMover.h"
#include "game/knife/KnifeStopper.h"
#include "game/presentation/CallHaptic.h"

void FinishLine::OnSlabHit(SlabHandler*) {
  if (finished_) return;
  KnifeStopper* stopper = engine::FindObjectOfType<KnifeStopper>();
  // finished_ stays false here, so a later hit can still end the run.
  if (!stopper) return;
  // No tap may lift the knife off its slab while it settles.
  stopper->TotalStop();
  // Stopping frees the body; it stays where it stuck.
  if (auto* body = stopper->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  engine::Ref<engine::GameObject> knife(&stopper->gameObject());
  Invoke("Finish", settleSeconds, [this, knife] {
    // The knife is checked again because it may be gone when the delay ends.
    if (knife) Finish(*knife);
  });
  // Set before the delay runs out, so another slab or the catcher cannot finish the run twice.
  finished_ = true;
}

void FinishLine::OnTriggerEnter(engine::Collider& other) {
  if (finished_) return;
  KnifeStopper* stopper = other.GetComponentInParent<KnifeStopper>();
  if (!stopper) return;
  finished_ = true;
  stopper->TotalStop();
  Finish(stopper->gameObject());
}

void FinishLine::Finish(engine::GameObject& knife) {
  if (auto* mover = knife.GetComponent<KnifeMover>()) mover->TotalStop();
  if (auto* body = knife.GetComponent<engine::Rigidbody>()) {
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
  }
  if (CallHaptic::aInstance) CallHaptic::aInstance->HapticSuccess();
  if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnGameSuccess)
    g->OnGameSuccess->RaiseEmpty();
}
