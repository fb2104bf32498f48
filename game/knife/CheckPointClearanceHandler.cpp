/*
 * Publishes a point 1.5 units above this object through the global checkpoint event, throttled by
 * game time.
 */
#include "game/knife/CheckPointClearanceHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"

void CheckPointClearanceHandler::OnTriggerStay(engine::Collider& other) {
  const float now = engine::Time::time();
  if (nextReport >= 0 && now < nextReport) return;
  if (other.CompareTag("KnifeTarget") || other.CompareTag("Ground_Death")) return;
  // Set only for accepted colliders, so targets and deadly ground don't use up the wait. With 0.6,
  // a report at 2.0 s bars others until 2.6 s.
  nextReport = now + interval;
  lastCheckPoint = transform().position() + engine::Vector3{0, 1.5f, 0};
  if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnCheckPointReached)
    g->OnCheckPointReached->RaiseVector3(lastCheckPoint);
}
