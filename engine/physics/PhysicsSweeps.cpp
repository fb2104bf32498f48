// The swept checks after a step: fast bodies held back short of the course, and what moved
// through a trigger between two steps.
#include <algorithm>

#include "engine/physics/BodyMotionState.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

bool IsTriggerObject(const btCollisionObject* o) {
  const Collider* c = PhysicsWorld::ColliderOf(o, -1);
  return o->getUserIndex() == PhysicsWorld::kColliderObject && c && c->isTrigger();
}

struct BodySweep : btCollisionWorld::ConvexResultCallback {
  const btCollisionObject* self = nullptr;
  Collider* me = nullptr;
  bool triggersOnly = false;
  bool solidsOnly = false;
  btVector3 motion{0, 0, 0};
  float first = 1;
  btVector3 firstNormal{0, 0, 0};  // of the first solid hit, facing the mover
  std::vector<Collider*> hits;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self) return false;
    // Holding a body back is for what it could pass through and never catch up with: the
    // course. Other simulated bodies meet it in the next steps' contacts anyway.
    if (solidsOnly && !o->isStaticOrKinematicObject()) return false;
    // What the result would drop is not swept at all: a trigger has an object of its own,
    // and a body's object holds only solid parts.
    if ((solidsOnly || triggersOnly) && IsTriggerObject(o) == solidsOnly) return false;
    return PhysicsWorld::PairAllowed(self, o);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject,
                                           r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    if (!c || c == me) return 1;
    if (solidsOnly) {
      // Only what the body runs into: not resting or sliding contacts it starts in.
      const btVector3 n = r.m_hitNormalLocal;
      if (c->isTrigger() || r.m_hitFraction <= 1e-4f || n.dot(motion) >= 0) return 1;
      if (r.m_hitFraction < first) {
        first = r.m_hitFraction;
        firstNormal = n;
      }
      return 1;
    }
    if ((!triggersOnly || c->isTrigger()) && std::find(hits.begin(), hits.end(), c) == hits.end())
      hits.push_back(c);
    return 1;
  }
};

// One broadphase pass of a fast part's sweep, keeping what a solids-only and a
// triggers-only sweep over the same motion would each test, in the order they would test
// it, and testing none of it. The tests then run as those sweeps would run them, and when
// the body is not held back its trigger sweep reuses the pass. Nothing here moves the
// hit fraction Bullet stops a pass at, so deferring the tests changes no result.
struct CandidatePass : btCollisionWorld::ConvexResultCallback {
  const btCollisionObject* self = nullptr;
  Collider* part = nullptr;
  std::vector<btCollisionObject*>* solids = nullptr;
  std::vector<std::pair<Collider*, btCollisionObject*>>* triggers = nullptr;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (o == self) return false;
    const bool trigger = IsTriggerObject(o);
    if (!trigger && !o->isStaticOrKinematicObject()) return false;
    if (!PhysicsWorld::PairAllowed(self, o)) return false;
    if (trigger)
      triggers->emplace_back(part, o);
    else
      solids->push_back(o);
    return false;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override { return 1; }
};

// What a sweep of `shape` from `from` to `to` tests `o` with.
void TestCandidate(const btConvexShape* shape, const btTransform& from, const btTransform& to,
                   btCollisionObject* o, BodySweep& cb) {
  btCollisionWorld::objectQuerySingle(shape, from, to, o, o->getCollisionShape(), o->getWorldTransform(), cb,
                                      0);
}

// A centre-of-mass pose from its position and the padded rows of its rotation.
btTransform PoseOf(Vector3 pos, const float* m) {
  btQuaternion q;
  btMatrix3x3(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]).getRotation(q);
  return bt::T(pos, bt::Q(q));
}

}  // namespace

// Bullet tests overlaps at the start of a step, so something fast can pass through a
// trigger between two steps. Moving triggers, and the parts of bodies moving faster than
// their continuous-collision threshold, are swept over the step to catch those.
void PhysicsWorld::SweepMovers() {
  // The triggers riding on bodies, in the standalone order (kept by the attachment pass).
  std::vector<Collider*> bodyTriggers;
  for (Collider* c : bodyTriggers_)
    if (c->shape_) bodyTriggers.push_back(c);
  // The write-back listed every body that can pass this test; a pull-back since may have
  // made a fast body slow.
  for (Rigidbody* rb : movers_) {
    const btRigidBody& b = *rb->body_;
    const btTransform& post = b.getWorldTransform();
    const float moved2 = (post.getOrigin() - bt::V(rb->prePos_)).length2();
    const bool hasTrigger = std::any_of(bodyTriggers.begin(), bodyTriggers.end(),
                                        [rb](const Collider* c) { return c->body_ == rb; });
    const bool fast = LongerThan(moved2, rb->ccdThreshold_);
    if (!hasTrigger && !fast) continue;
    const float moved = std::sqrt(moved2);
    const btTransform pre = PoseOf(rb->prePos_, rb->preBasis_);
    // A body that moved at all is swept whatever it turned.
    if (moved < 1e-5f && (!hasTrigger || post.getRotation().angleShortestPath(pre.getRotation()) < 1e-4f))
      continue;
    const btTransform delta = post * pre.inverse();
    for (Collider* c : bodyTriggers) {
      if (c->body_ != rb) continue;
      BodySweep cb;
      cb.self = c->object_.get();
      cb.me = c;
      const btTransform from = c->object_->getWorldTransform();
      world_->convexSweepTest(c->shape_.get(), from, delta * from, cb);
      for (Collider* h : cb.hits) contacts_.Touch(c, h);
    }
    if (!fast) continue;
    // A body the pull-back let be moved as its pass swept it: the candidates are known.
    const bool passed = rb->passed_;
    size_t next = rb->passBegin_;
    for (Collider* c : rb->parts_) {
      if (!c->shape_ || c->childIndex_ < 0 || c->childIndex_ >= rb->compound_->getNumChildShapes()) continue;
      const btTransform& child = rb->compound_->getChildTransform(c->childIndex_);
      BodySweep cb;
      cb.self = &b;
      cb.me = c;
      cb.triggersOnly = true;
      const btTransform from = pre * child, to = post * child;
      if (passed) {
        for (; next < passTriggers_.size() && passTriggers_[next].first == c; ++next)
          TestCandidate(c->shape_.get(), from, to, passTriggers_[next].second, cb);
      } else {
        world_->convexSweepTest(c->shape_.get(), from, to, cb);
      }
      for (Collider* h : cb.hits) contacts_.Touch(c, h);
    }
  }
}

// Bullet's own continuous collision skips compound shapes, and every body here is one, so
// a fast body is swept over its step and pulled back to just before the first solid it
// would have passed; the next step resolves that contact normally. A body held within the
// backoff of where it started the step is resting against that solid short of the contact
// that would stop it, so it loses its speed into the solid there: kept, it would be pulled
// back every step while gravity added speed it never lost.
void PhysicsWorld::ClampFastBody(Rigidbody& rb) {
  btRigidBody& b = *rb.body_;
  const btTransform post = b.getWorldTransform();
  const btVector3 motion = post.getOrigin() - bt::V(rb.prePos_);
  const float len = motion.length();
  if (len <= rb.ccdThreshold_) return;
  const btTransform pre = PoseOf(rb.prePos_, rb.preBasis_);
  float first = 1;
  btVector3 normal(0, 0, 0);
  const size_t begin = passTriggers_.size();
  for (Collider* c : rb.parts_) {
    if (!c->shape_ || c->childIndex_ < 0 || c->childIndex_ >= rb.compound_->getNumChildShapes()) continue;
    const btTransform& child = rb.compound_->getChildTransform(c->childIndex_);
    const btTransform from = pre * child, to = post * child;
    passSolids_.clear();
    CandidatePass pass;
    pass.self = &b;
    pass.part = c;
    pass.solids = &passSolids_;
    pass.triggers = &passTriggers_;
    world_->convexSweepTest(c->shape_.get(), from, to, pass);
    BodySweep cb;
    cb.self = &b;
    cb.me = c;
    cb.solidsOnly = true;
    cb.motion = motion;
    for (btCollisionObject* o : passSolids_) TestCandidate(c->shape_.get(), from, to, o, cb);
    if (cb.first < first) {
      first = cb.first;
      normal = cb.firstNormal;
    }
  }
  if (first >= 1) {
    rb.passed_ = true;
    rb.passBegin_ = begin;
    return;
  }
  passTriggers_.resize(begin);
  // Stop short of the hit by a fifth of the body's half thickness.
  const float backoff = rb.ccdThreshold_ * 0.2f;
  const float t = std::max(0.0f, first - std::min(first, backoff / len));
  btTransform clamped;
  clamped.setOrigin(pre.getOrigin().lerp(post.getOrigin(), t));
  clamped.setRotation(pre.getRotation().slerp(post.getRotation(), t));
  b.setWorldTransform(clamped);
  b.setInterpolationWorldTransform(clamped);
  if (t * len <= backoff && normal.length2() > 1e-12f) {
    normal.normalize();
    const btVector3 v = b.getLinearVelocity();
    if (const float into = v.dot(normal); into < 0) b.setLinearVelocity(v - normal * into);
  }
}

}  // namespace engine
