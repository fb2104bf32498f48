#include "game/knife/IAmBox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

void IAmBox::OnCollisionEnter(const engine::Collision& c) {
  OnBoxHit.Invoke();
  if (c.rigidbody) engine::Destroy(&c.rigidbody->gameObject());
}
