/*
 * Casts down from 20 units above the object over a length of 23, so the ray reaches 3 units below
 * it. LateUpdate uses a thin ray and moves the clearance object to the hit; BoxCastForCheckPoint
 * sweeps a box and also raises the global checkpoint event. Both share `missed` and the last
 * ground's ID, so ground recorded by one is not recorded again straight away by the other.
 */
#include "game/knife/CheckPointRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"

using engine::Vector3;

void CheckPointRaycaster::LateUpdate() {
  engine::RaycastHit hit;
  const Vector3 origin = transform().position() + Vector3{0, 20, 0};
  if (!engine::Physics::Raycast(origin, Vector3::down(), hit, 23, grounLayer)) {
    missed = true;
    return;
  }
  engine::GameObject& ground = hit.collider->gameObject();
  raycastedObject = ground.name();
  if (checkPointClearance) checkPointClearance->SetPosition(hit.point);
  // Both a gap and a different object are needed: A, gap, A records A once, while A, gap, B
  // records both.
  if (ground.GetInstanceID() != lastCheckInstance && missed && !ground.CompareTag("KnifeTarget")) {
    missed = false;
    lastCheckInstance = ground.GetInstanceID();
    checkPointPositions.push_back(hit.point + Vector3{0, 0, 0.5f});
  }
}

void CheckPointRaycaster::BoxCastForCheckPoint() {
  engine::RaycastHit hit;
  const Vector3 origin = transform().position() + Vector3{0, 20, 0};
  if (!engine::Physics::BoxCast(origin, {1, 1, boxZHalfExtent}, Vector3::down(), hit,
                                engine::Quaternion::identity(), 23, grounLayer)) {
    missed = true;
    return;
  }
  engine::GameObject& ground = hit.collider->gameObject();
  raycastedObject = ground.name();
  // Deadly ground is refused here too, and `missed` stays set, so the next good ground still
  // counts.
  if (ground.GetInstanceID() != lastCheckInstance && missed && !ground.CompareTag("KnifeTarget") &&
      !ground.CompareTag("Ground_Death")) {
    missed = false;
    lastCheckInstance = ground.GetInstanceID();
    checkPointPositions.push_back(hit.point + Vector3{0, 0, 0.5f});
    if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnCheckPointReached)
      g->OnCheckPointReached->RaiseVector3(hit.point + Vector3{0, 1.5f, 0.5f});
  }
}
