/*
 * Answers ray, box-cast and overlap queries on the Bullet world, and keeps the global physics
 * settings and layer names. A query first has the world sync itself through ReadyWorld, and finds
 * nothing when there is no world. Candidates are then filtered by active state, layer and trigger
 * mode. Rays and sweeps steer Bullet through the hit fraction their callbacks return, while
 * OverlapBox takes the broadphase candidates and tests their shapes itself, cheapest test first.
 * Settings are stored here whether or not a world exists, and an existing world is told of changes
 * to gravity and layers.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCore.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// A hit on a part of a body reports the body's transform, even when the collider sits on a child
// object.
Transform* RaycastHit::transform() const {
  if (Rigidbody* rb = rigidbody()) return &rb->transform();
  return collider ? &collider->transform() : nullptr;
}

void Physics::SetGravity(Vector3 g) {
  gravity_ = g;
  if (PhysicsWorld* w = PhysicsWorld::Instance()) w->GravityChanged();
}

// Both rows are written to keep the matrix symmetric, so a lookup works in either order: for
// layers 3 and 5, row 3 gets bit 5 and row 5 gets bit 3. Layers out of range are left alone.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 >= kLayerCount || layer2 < 0 || layer2 >= kLayerCount) return;
  const uint32_t b1 = 1u << layer1, b2 = 1u << layer2;
  if (ignore) {
    ignoreMatrix_[layer1] |= b2;
    ignoreMatrix_[layer2] |= b1;
  } else {
    ignoreMatrix_[layer1] &= ~b2;
    ignoreMatrix_[layer2] &= ~b1;
  }
  if (PhysicsWorld* w = PhysicsWorld::Instance()) w->LayersChanged();
}

// A layer out of range reads as not ignored.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (layer1 < 0 || layer1 >= kLayerCount || layer2 < 0 || layer2 >= kLayerCount) return false;
  return (ignoreMatrix_[layer1] >> layer2) & 1u;
}

void Physics::ResetSettings() {
  gravity_ = {0, -9.81f, 0};
  queriesHitTriggers_ = true;
  ignoreMatrix_ = {};
  LayerMask::ResetNames();
  if (PhysicsWorld* w = PhysicsWorld::Instance()) {
    w->GravityChanged();
    w->LayersChanged();
  }
}

namespace {

// Caps the length of rays and sweeps. An infinite distance times a direction with a zero component
// would make the end point NaN.
constexpr float kFarthest = 1e5f;

struct QueryFilter {
  int mask;
  bool triggers;
  // Bit n of the mask stands for layer n: a mask of 32 lets through layer 5 alone. A hit that maps
  // to no collider is dropped as well.
  bool Accept(const Collider* c) const {
    if (!c || !c->isActiveAndEnabled()) return false;
    if (!((mask >> c->gameObject().layer()) & 1)) return false;
    return triggers || !c->isTrigger();
  }
};

QueryFilter MakeFilter(int mask, QueryTriggerInteraction q) {
  // The global setting is read at the time of the query, so a later change affects the next query.
  const bool triggers = q == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers()
                                                                : q == QueryTriggerInteraction::Collide;
  return {mask, triggers};
}

PhysicsWorld* ReadyWorld() {
  PhysicsWorld* w = PhysicsWorld::Instance();
  if (w) w->SyncForQuery();
  return w;
}

// A collider's own object that the filter would drop at its hit is not shape-tested: a
// dropped hit leaves a query's closest fraction where it was, so the hits are the same. A
// body's object holds parts of several layers and is judged hit by hit.
bool Wanted(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return o->getUserIndex() != PhysicsWorld::kColliderObject || filter.Accept(PhysicsWorld::ColliderOf(o, -1));
}

// For a compound shape Bullet reports the child's index in m_triangleIndex. With no shape info the
// result is -1, which ColliderOf takes for an object that is not split into parts.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Gathers either the closest hit or all of them. For the closest, each accepted hit lowers
// m_closestHitFraction, so Bullet can pass over anything farther. With `all` set the fraction
// keeps its starting value, so a near hit does not hide those behind it.
struct RayCallback : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  btVector3 from, to;
  bool all = false;
  std::vector<RaycastHit> hits;
  explicit RayCallback(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Wanted(filter, proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
    if (!filter.Accept(c)) return m_closestHitFraction;
    if (!all && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    // The normal may arrive in the object's own frame; the object's rotation then takes it to
    // world space.
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h;
    h.point = bt::V(from.lerp(to, r.m_hitFraction));
    h.normal = bt::V(n.normalized());
    // The fraction runs from 0 at `from` to 1 at `to`: 0.25 on a ray of length 8 is a distance of
    // 2.
    h.distance = r.m_hitFraction * (to - from).length();
    h.collider = c;
    if (all) {
      hits.push_back(h);
      m_collisionObject = r.m_collisionObject;
      return m_closestHitFraction;
    }
    hits.assign(1, h);
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    return r.m_hitFraction;
  }
};

std::vector<RaycastHit> Ray(Vector3 origin, Vector3 direction, float maxDistance, int mask,
                            QueryTriggerInteraction q, bool all) {
  PhysicsWorld* w = ReadyWorld();
  const Vector3 dir = direction.normalized();
  // Written as a negated compare so that a NaN distance is turned away too.
  if (!w || dir == Vector3{} || !(maxDistance > 0)) return {};
  RayCallback cb(MakeFilter(mask, q));
  cb.all = all;
  cb.from = bt::V(origin);
  cb.to = bt::V(origin + dir * std::min(maxDistance, kFarthest));
  w->bt().rayTest(cb.from, cb.to, cb);
  // Bullet reports hits in the order it visits objects, not by distance. Hits at equal distance
  // keep that order.
  std::stable_sort(cb.hits.begin(), cb.hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return cb.hits;
}

// Keeps the nearest accepted hit of a sweep. `length` must be set to the distance between the two
// end poses before the sweep, as hit distances are scaled by it.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter;
  float length = 0;
  bool found = false;
  RaycastHit hit;
  explicit SweepCallback(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Wanted(filter, proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
    if (!filter.Accept(c) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    found = true;
    // Despite its name, this point is already in world space for a convex sweep, so it is not
    // transformed as the normal is.
    hit.point = bt::V(r.m_hitPointLocal);
    hit.normal = bt::V(n.normalized());
    hit.distance = r.m_hitFraction * length;
    hit.collider = c;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  auto hits = Ray(origin, direction, maxDistance, layerMask, q, false);
  if (hits.empty()) return false;
  // `hit` is written on success alone; after a miss it keeps what the caller had in it.
  hit = hits.front();
  return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  return !Ray(origin, direction, maxDistance, layerMask, q, false).empty();
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
  return Ray(origin, direction, maxDistance, layerMask, q, true);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction q) {
  PhysicsWorld* w = ReadyWorld();
  const Vector3 dir = direction.normalized();
  if (!w || dir == Vector3{} || !(maxDistance > 0)) return false;
  const float length = std::min(maxDistance, kFarthest);
  const Vector3 h{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  btBoxShape box(bt::V(h));
  // The margin is a tenth of the thinnest half size, held between 0.0001 and 0.04: half sizes
  // (0.5, 0.2, 1) give 0.02, a cube of half size 0.5 gives 0.04. The box keeps its outer size
  // while its core shrinks, so a fixed margin could use up a thin box.
  box.setMargin(std::clamp(std::min({h.x, h.y, h.z}) * 0.1f, 1e-4f, 0.04f));
  SweepCallback cb(MakeFilter(layerMask, q));
  cb.length = length;
  // Both poses share one orientation, so the box slides without turning.
  w->bt().convexSweepTest(&box, bt::T(center, orientation), bt::T(center + dir * length, orientation), cb);
  if (!cb.found) return false;
  hit = cb.hit;
  return true;
}

namespace {
// A box's core (its size less the margin), shrunk by the rounding allowance.
struct Core {
  btTransform pose;
  btVector3 half;
  // Vector times matrix applies the inverse rotation, taking p into the box's frame, where each
  // axis is clamped to the half size. With half (1, 1, 1), local (3, 0.5, -2) becomes (1, 0.5,
  // -1), which is then taken back to world space.
  btVector3 Nearest(const btVector3& p) const {
    btVector3 local = (p - pose.getOrigin()) * pose.getBasis();
    local.setMax(-half);
    local.setMin(half);
    return pose.getBasis() * local + pose.getOrigin();
  }
  bool Holds(const btVector3& p) const {
    const btVector3 local = ((p - pose.getOrigin()) * pose.getBasis()).absolute();
    return local.x() <= half.x() && local.y() <= half.y() && local.z() <= half.z();
  }
};

// A point found inside both shrunk cores (projecting back and forth between them) lies in
// both true cores with room to spare: the distance test answers "inside" for such a pair.
bool CoresMeet(const Core& a, const Core& b) {
  // For aligned cores of half size 1 centred at 0 and 1.5 on x, p starts at 1.5, is clamped to 1
  // by the first and lies 0.5 from the second's centre: they meet. False means just that three
  // rounds found no shared point; the cores may still overlap, so the caller must go on to the
  // distance test.
  btVector3 p = b.pose.getOrigin();
  for (int i = 0; i < 3; ++i) {
    p = a.Nearest(p);
    if (b.Holds(p)) return true;
    p = b.Nearest(p);
    if (a.Holds(p)) return true;
  }
  return false;
}

struct AabbCandidates : btBroadphaseAabbCallback {
  std::vector<const btCollisionObject*> objects;
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};
}  // namespace

// Broadphase candidates, then the layer filter, then a GJK overlap test per shape: no
// contact points or penetration depths are needed, so no EPA runs (the conveyor asks
// every frame).
std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction q) {
  PhysicsWorld* w = ReadyWorld();
  if (!w) return {};
  const Vector3 h{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  btBoxShape box(bt::V(h));
  box.setMargin(std::clamp(std::min({h.x, h.y, h.z}) * 0.1f, 1e-4f, 0.04f));
  const btTransform boxPose = bt::T(center, orientation);
  btVector3 boxMin, boxMax;
  box.getAabb(boxPose, boxMin, boxMax);
  AabbCandidates candidates;
  w->bt().getBroadphase()->aabbTest(boxMin, boxMax, candidates);

  const QueryFilter filter = MakeFilter(layerMask, q);
  const btVector3 core = BoxCore(box, boxPose);
  const Core boxCore{boxPose, core};
  std::vector<Collider*> found;
  auto test = [&](Collider* c, const btCollisionShape* shape, const btTransform& pose) {
    // A collider is listed once even if several shapes map to it. The convex check is what allows
    // the cast to btConvexShape further down.
    if (!filter.Accept(c) || !shape->isConvex() || std::find(found.begin(), found.end(), c) != found.end())
      return;
    btVector3 mn, mx;
    shape->getAabb(pose, mn, mx);
    // The broadphase works with one box around a whole object, so a compound's single child may
    // still be far from the query box.
    if (!TestAabbAgainstAabb2(boxMin, boxMax, mn, mx)) return;
    // A shape whose bounds lie within the box's core has its own core inside the box's, and
    // the distance test below answers "inside" for every such pair: it is skipped.
    bool inside = CoreHoldsBounds(boxPose, core, mn, mx);
    // Most of what the conveyors meet is boxes, which meet the box when a shared point shows.
    if (!inside && shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      const btVector3 other = BoxCore(*static_cast<const btBoxShape*>(shape), pose);
      // A side no thicker than its margin and the allowance leaves no core: 0.0005 without the
      // margin, less 0.001, is negative. Such a box is left to the distance test.
      inside = other.x() > 0 && other.y() > 0 && other.z() > 0 && CoresMeet(boxCore, Core{pose, other});
    }
    if (inside) {
      found.push_back(c);
      return;
    }
    btGjkEpaSolver2::sResults r;
    const auto* convex = static_cast<const btConvexShape*>(shape);
    const bool apart = btGjkEpaSolver2::Distance(&box, boxPose, convex, pose, btVector3(1, 0, 0), r);
    // Distance works on the shapes' cores; touching within the margins counts as inside.
    if (!apart || r.distance <= box.getMargin() + convex->getMargin()) found.push_back(c);
  };
  for (const btCollisionObject* o : candidates.objects) {
    const btCollisionShape* shape = o->getCollisionShape();
    if (shape && shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      // The child index picks the collider that owns the part, so the filter judges each part by
      // its own layer. A child's pose is relative to the body and needs the body's transform in
      // front.
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        test(PhysicsWorld::ColliderOf(o, i), compound->getChildShape(i),
             o->getWorldTransform() * compound->getChildTransform(i));
    } else if (shape) {
      test(PhysicsWorld::ColliderOf(o, -1), shape, o->getWorldTransform());
    }
  }
  // Candidates come in the broadphase's internal order; sorting by id makes the result independent
  // of it.
  std::stable_sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) {
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return found;
}

// ---- layer names ----

std::array<std::string, Physics::kLayerCount> LayerMask::DefaultNames() {
  std::array<std::string, Physics::kLayerCount> n{};
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  return n;
}

void LayerMask::ResetNames() { names_ = DefaultNames(); }

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty names, so an empty argument would otherwise match the first of them,
  // layer 3 by default. When two layers share a name, the lower one is returned.
  if (name.empty()) return -1;
  for (int i = 0; i < Physics::kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

// An unnamed layer and one out of range both give an empty string.
std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= Physics::kLayerCount) return {};
  return names_[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= Physics::kLayerCount) return;
  names_[layer] = std::move(name);
}

// Names that match no layer are skipped without notice. By default "Water" and "UI" give 16 + 32 =
// 48; if no name matches, the mask is 0 and a query with it accepts nothing.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names)
    if (const int l = NameToLayer(n); l >= 0) mask |= 1 << l;
  return mask;
}

}  // namespace engine
