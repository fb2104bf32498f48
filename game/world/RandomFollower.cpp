/*
 * Eases the object toward a target plus an offset. SetupFollower must run first, as Update does
 * nothing until taken is set; the Wander coroutine only replaces offset_, which Update reads on
 * its next frame.
 */
#include "game/world/RandomFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

void RandomFollower::SetupFollower(engine::Transform* followMe, bool offsetYesNO) {
  followObject = followMe;
  if (myRigid) myRigid->SetIsKinematic(false);
  taken = true;
  offset_ = {};
  // Ends an earlier Wander, so repeated setups never leave two coroutines writing offset_.
  StopAllCoroutines();
  if (offsetYesNO) {
    offset_ = engine::Random::insideUnitSphere() * offsetMagnitude;
    StartCoroutine(Wander());
  }
}

engine::Routine RandomFollower::Wander() {
  for (;;) {
    co_await engine::WaitForSeconds{engine::Random::Range(1.0f, 3.0f)};
    offset_ = engine::Random::insideUnitSphere();
  }
}

void RandomFollower::Update() {
  if (!taken || !followObject) return;
  const engine::Vector3 goal = followObject->position() + offset_;
  // At the default speed a 0.02 s frame closes a tenth of the gap, so the follower slows as it
  // gets near.
  transform().SetPosition(
      engine::Vector3::Lerp(transform().position(), goal, engine::Time::deltaTime() * followSpeed));
}
