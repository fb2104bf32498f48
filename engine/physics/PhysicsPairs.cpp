// What Bullet's narrowphase need not test. A pair with a trigger only ever asks whether its
// two colliders touch. When one of them is a box whose core holds the other's bounds they
// do, for certain, and the closest-point test is left out: for a small shape deep inside a
// large volume (the scenery's markers in the activation volume) that test is a penetration
// solve every step. The pair is reported as touching directly.
#include "engine/physics/BoxCore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// `holder` is a box and the whole of `held`, by its broadphase bounds, lies in its core.
bool HoldsWhole(const btCollisionObject& holder, const btCollisionObject& held) {
  const btBroadphaseProxy* bounds = held.getBroadphaseHandle();
  if (holder.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE || !bounds) return false;
  const btTransform& pose = holder.getWorldTransform();
  const btVector3 core = BoxCore(*static_cast<const btBoxShape*>(holder.getCollisionShape()), pose);
  return CoreHoldsBounds(pose, core, bounds->m_aabbMin, bounds->m_aabbMax);
}

}  // namespace

void PhysicsWorld::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  PhysicsWorld* w = Instance();
  // Colliders of their own only: a body's parts are reported part by part.
  const bool held = w && (!a->hasContactResponse() || !b->hasContactResponse()) &&
                    a->getUserIndex() == kColliderObject && b->getUserIndex() == kColliderObject &&
                    dispatcher.needsCollision(a, b) && (HoldsWhole(*a, *b) || HoldsWhole(*b, *a));
  // A held pair keeps its algorithm and manifold, made by its first test as ever: Bullet's
  // solver meets the manifolds in the order they were made, so a pair that made none, or
  // let its own go, would reorder everyone else's contacts.
  if (held && pair.m_algorithm) {
    w->heldManifolds_.resizeNoInitialize(0);
    pair.m_algorithm->getAllContactManifolds(w->heldManifolds_);
    if (w->heldManifolds_.size() > 0) {
      // No points go stale while the pair is not tested: it starts afresh when next it is.
      for (int i = 0; i < w->heldManifolds_.size(); ++i) w->heldManifolds_[i]->clearManifold();
      w->heldPairs_.emplace_back(ColliderOf(a, -1), ColliderOf(b, -1));
      return;
    }
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace engine
