/*
 * Counts the key, tells local and global listeners, and notes the player's level.
 */
#include "game/knife/KeyPickupHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/GameEvent.h"
#include "game/data/IntValue.h"
#include "game/knife/KnifeMover.h"

void KeyPickupHandler::OnTriggerEnter(engine::Collider& other) {
  // `used` keeps a second knife collider from counting the key twice.
  if (used || !other.GetComponentInParent<KnifeMover>()) return;
  // Detached first, because a child would vanish when this object is switched off below.
  if (key) key->transform().SetParent(nullptr, true);
  used = true;
  if (currencyKeys) currencyKeys->SetMyValue(currencyKeys->MyValue() + 1);
  OnKeyPickedUp.Invoke();
  if (OnKeyPickedUpGlobal && key) OnKeyPickedUpGlobal->RaiseTransform(&key->transform());
  gameObject().SetActive(false);
  if (keyPickup) keyPickup->Emit(10);
  if (lastLevelKeyPickedUp && playerLevel) lastLevelKeyPickedUp->SetMyValue(playerLevel->MyValue());
}
