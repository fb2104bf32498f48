/*
 * Resizes a box trigger through a coroutine begun in Start, while the two trigger callbacks pass
 * entering and leaving on to whatever IActivatable the other object carries. Objects without one
 * are ignored.
 */
#include "game/world/ObjectActivatorHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Shapes.h"
#include "game/data/ABTest.h"
#include "game/world/IActivatable.h"

void ObjectActivatorHandler::Start() {
  bc = GetComponent<engine::BoxCollider>();
  if (!bc) {
    engine::Debug::LogError("ObjectActivatorHandler on " + gameObject().name() + ": no BoxCollider");
    return;
  }
  StartCoroutine(Settle());
}

engine::Routine ObjectActivatorHandler::Settle() {
  // The authored depth must be read before the variant overwrites it, since it is the target of
  // the shrink.
  const float d0 = bc->size().z;
  if (useCutProgressionPercentage && useCutProgressionPercentage->CheckABTestPass()) {
    engine::Vector3 s = bc->size();
    s.z = kVariantDepth;
    bc->SetSize(s);
  }
  // Outside the variant this equals d0, so the loop below leaves the depth as it was.
  const float from = bc->size().z;
  float elapsed = 0;
  while (elapsed < kSettleSeconds) {
    co_await engine::NextFrame{};
    elapsed += engine::Time::deltaTime();
    engine::Vector3 s = bc->size();
    // With an authored depth of 10, the variant stands at 505 after 1.5 s.
    s.z = engine::Mathf::Lerp(from, d0, elapsed / kSettleSeconds);
    bc->SetSize(s);
  }
  // The last frame rarely lands on exactly 3 s, so the authored depth is written once more to end
  // on it precisely.
  engine::Vector3 s = bc->size();
  s.z = d0;
  bc->SetSize(s);
}

void ObjectActivatorHandler::OnTriggerEnter(engine::Collider& other) {
  if (auto* a = other.gameObject().GetComponent<IActivatable>()) a->ActivateMe();
}

void ObjectActivatorHandler::OnTriggerExit(engine::Collider& other) {
  if (auto* a = other.gameObject().GetComponent<IActivatable>()) a->DeactivateMe();
}
