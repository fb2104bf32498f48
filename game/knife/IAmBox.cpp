/*
 * Reacts to collisions through the wired responses and plays its named sounds through the
 * ISoundable helpers.
 */
#include "game/knife/IAmBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "game/presentation/PlaySound.h"

void IAmBox::Start() {
  if (!MyPlaySound()) SetMyPlaySound(GetComponent<PlaySound>());
  if (!MyPlaySound()) engine::Debug::LogError("IAmBox (" + gameObject().name() + "): no PlaySound beside it");
}

void IAmBox::OnCollisionEnter(const engine::Collision& c) {
  OnBoxHit.Invoke();
  // The responses have already run by now. A collider without a rigidbody sets them off too, but
  // nothing is destroyed.
  if (c.rigidbody) engine::Destroy(&c.rigidbody->gameObject());
}

void IAmBox::PlayONCustomMethod01() { PlayNamed("ONCustomMethod01", "IAmBox (" + gameObject().name() + ")"); }

void IAmBox::PlayOnTest1() {
  PlayNamed("OnTest1", "IAmBox (" + gameObject().name() + ")");
  defaultEventcall.Invoke();
}
