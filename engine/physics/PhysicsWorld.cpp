#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Collision contacts count within this gap, as the engine's default contact offset.
constexpr float kContactOffset = 0.01f;

struct Side {
  int layer = 0;
  const Rigidbody* body = nullptr;
  bool trigger = false;
  bool dynamic = false;
};

Side SideOf(const btCollisionObject* o) {
  Side s;
  if (o->getUserIndex() == PhysicsWorld::kBodyObject) {
    const auto* rb = static_cast<const Rigidbody*>(o->getUserPointer());
    s.layer = rb->gameObject().layer();
    s.body = rb;
    s.dynamic = !rb->isKinematic();
  } else if (o->getUserIndex() == PhysicsWorld::kColliderObject) {
    const auto* c = static_cast<const Collider*>(o->getUserPointer());
    s.layer = c->gameObject().layer();
    s.body = c->attachedRigidbody();
    s.trigger = c->isTrigger();
    s.dynamic = s.body && !s.body->isKinematic() && !s.trigger;
  }
  return s;
}

struct Filter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return PhysicsWorld::PairAllowed(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                     static_cast<const btCollisionObject*>(p1->m_clientObject));
  }
};

float Combine(float a, float b, PhysicMaterialCombine ma, PhysicMaterialCombine mb) {
  const auto m = std::max(ma, mb);  // Maximum > Multiply > Minimum > Average
  switch (m) {
    case PhysicMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicMaterialCombine::Multiply:
      return a * b;
    case PhysicMaterialCombine::Maximum:
      return std::max(a, b);
    default:
      return (a + b) * 0.5f;
  }
}

// Bullet multiplies materials; the engine averages them by default.
bool MaterialCallback(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  // Most pairs are two defaults: their result is known without reading the colliders.
  if (w0->getCollisionObject()->getUserIndex2() == PhysicsWorld::kPlainMaterial &&
      w1->getCollisionObject()->getUserIndex2() == PhysicsWorld::kPlainMaterial) {
    static const PhysicMaterial m;
    static const float friction =
        Combine(m.dynamicFriction, m.dynamicFriction, m.frictionCombine, m.frictionCombine);
    static const float bounce = Combine(m.bounciness, m.bounciness, m.bounceCombine, m.bounceCombine);
    cp.m_combinedFriction = friction;
    cp.m_combinedRestitution = bounce;
    return true;
  }
  const Collider* c0 = PhysicsWorld::ColliderOf(w0->getCollisionObject(), index0);
  const Collider* c1 = PhysicsWorld::ColliderOf(w1->getCollisionObject(), index1);
  if (!c0 || !c1) return false;
  const PhysicMaterial& m0 = c0->material();
  const PhysicMaterial& m1 = c1->material();
  cp.m_combinedFriction =
      Combine(m0.dynamicFriction, m1.dynamicFriction, m0.frictionCombine, m1.frictionCombine);
  cp.m_combinedRestitution = Combine(m0.bounciness, m1.bounciness, m0.bounceCombine, m1.bounceCombine);
  return true;
}

}  // namespace

bool PhysicsWorld::IsPlain(const PhysicMaterial& m) {
  const PhysicMaterial d;
  return m.dynamicFriction == d.dynamicFriction && m.bounciness == d.bounciness &&
         m.frictionCombine == d.frictionCombine && m.bounceCombine == d.bounceCombine;
}

std::shared_ptr<btDefaultCollisionConfiguration> PhysicsWorld::SharedConfig() {
  static const std::shared_ptr<btDefaultCollisionConfiguration> config =
      std::make_shared<btDefaultCollisionConfiguration>();
  return config;
}

struct PhysicsWorld::Bullet {
  std::shared_ptr<btDefaultCollisionConfiguration> config = SharedConfig();
  btCollisionDispatcher dispatcher{config.get()};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, config.get()};
  Filter filter;
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
  world_ = &bullet_->world;
  world_->getPairCache()->setOverlapFilterCallback(&bullet_->filter);
  bullet_->dispatcher.setNearCallback(&PhysicsWorld::NearCallback);
  world_->setForceUpdateAllAabbs(false);
  world_->setGravity(bt::V(Physics::gravity()));
  world_->getSolverInfo().m_splitImpulse = true;
  gContactAddedCallback = &MaterialCallback;
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Acquire() {
  if (!instance_) {
    instance_ = std::make_unique<PhysicsWorld>();
    Runtime::Current().AddSystem(instance_.get());
  }
  ++instance_->users_;
  return *instance_;
}

void PhysicsWorld::Release() {
  if (--users_ > 0 || stepping_) return;
  if (Runtime::HasCurrent()) Runtime::Current().RemoveSystem(this);
  instance_.reset();  // deletes this
}

void PhysicsWorld::GravityChanged() {
  world_->setGravity(bt::V(Physics::gravity()));
  for (Rigidbody* rb : bodies_)
    if (rb->body_ && rb->useGravity_) {
      rb->body_->setGravity(bt::V(Physics::gravity()));
      rb->body_->activate();
    }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
  if (!o) return nullptr;
  if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer());
  if (o->getUserIndex() == kBodyObject) {
    auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
    if (childIndex >= 0 && childIndex < static_cast<int>(rb->parts_.size())) return rb->parts_[childIndex];
    return rb->parts_.size() == 1 ? rb->parts_[0] : nullptr;
  }
  return nullptr;
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* o) {
  if (o && o->getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o->getUserPointer());
  if (o && o->getUserIndex() == kColliderObject)
    return static_cast<Collider*>(o->getUserPointer())->attachedRigidbody();
  return nullptr;
}

bool PhysicsWorld::PairAllowed(const btCollisionObject* a, const btCollisionObject* b) {
  const Side sa = SideOf(a), sb = SideOf(b);
  if (!sa.body && !sb.body) return false;
  if (sa.body == sb.body) return false;
  if (Physics::GetIgnoreLayerCollision(sa.layer, sb.layer)) return false;
  if (!sa.trigger && !sb.trigger && !sa.dynamic && !sb.dynamic) return false;
  return true;
}

// ---- registration ----

void PhysicsWorld::Add(Collider* c) {
  colliders_.push_back(c);
  topologyDirty_ = true;
}

void PhysicsWorld::Remove(Collider* c) {
  contacts_.Forget(c);
  if (c->object_) {
    RemoveObject(c->object_.get(), false);
    c->object_.reset();
  }
  if (Rigidbody* rb = c->body_) {
    // Its compound still holds this collider's shape: out of the world until rebuilt.
    rb->partsDirty_ = true;
    if (rb->body_ && rb->body_->isInWorld()) world_->removeRigidBody(rb->body_.get());
  }
  c->body_ = nullptr;
  c->childIndex_ = -1;
  c->standaloneIndex_ = -1;
  if (c->followed()) c->followed()->Unfollow(*c);
  if (c->awakeObject_) {
    c->awakeObject_ = false;
    std::erase(awakeStandalones_, c);
  }
  std::erase(colliders_, c);
  std::erase(standalones_, c);
  std::erase(bodyTriggers_, c);
  topologyDirty_ = true;
}

void PhysicsWorld::Add(Rigidbody* b) {
  bodies_.push_back(b);
  b->partsDirty_ = b->modeDirty_ = true;
  topologyDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody* b) {
  for (Collider* c : b->parts_) contacts_.Forget(c);
  if (b->body_ && b->body_->isInWorld()) world_->removeRigidBody(b->body_.get());
  for (Collider* c : colliders_)
    if (c->body_ == b) {
      contacts_.Forget(c);
      c->body_ = nullptr;
      c->childIndex_ = -1;
    }
  b->parts_.clear();
  b->partsOnSelf_ = true;
  std::erase(bodies_, b);
  topologyDirty_ = true;
}

void PhysicsWorld::AddObject(btCollisionObject* o, bool isBody) {
  if (isBody)
    world_->addRigidBody(static_cast<btRigidBody*>(o), -1, -1);
  else
    world_->addCollisionObject(o, -1, -1);
}

void PhysicsWorld::RemoveObject(btCollisionObject* o, bool isBody) {
  if (!o->getBroadphaseHandle()) return;
  if (isBody)
    world_->removeRigidBody(static_cast<btRigidBody*>(o));
  else
    world_->removeCollisionObject(o);
}

// ---- the step ----

void PhysicsWorld::OnPhysicsStep(float dt) {
  stepping_ = true;
  Sync(dt);
  heldPairs_.clear();
  world_->stepSimulation(dt, 0, dt);
  aabbsFresh_ = false;
  passTriggers_.clear();
  WriteBack();
  contacts_.BeginStep();
  GatherContacts();
  SweepMovers();
  contacts_.Dispatch();
  stepping_ = false;
  if (users_ <= 0) {
    ++users_;
    Release();
  }
}

// Only what was written since the last sync is brought over; Bullet's bounds of simulated
// bodies are refreshed once after each step.
void PhysicsWorld::SyncForQuery() {
  if (topologyDirty_ || layersDirty_) {
    Sync(Time::fixedDeltaTime());
    UpdateAwakeAabbs();
    aabbsFresh_ = true;
    return;
  }
  for (Rigidbody* rb : bodies_) {
    if (rb->body_ && !rb->partsDirty_ && !rb->modeDirty_ && !rb->hasMovePos_ && !rb->hasMoveRot_ &&
        rb->gameObject().layer() == rb->lastLayer_ && rb->PoseStamp() == rb->syncedStamp_)
      continue;
    SyncBody(*rb, Time::fixedDeltaTime());
    if (rb->body_ && aabbsFresh_) world_->updateSingleAabb(rb->body_.get());
  }
  if (shapesChanged_ || Transform::AnyMoved() || standaloneLayers_ != GameObject::LayerChanges())
    SyncStandalones();
  if (!aabbsFresh_) {
    UpdateAwakeAabbs();
    aabbsFresh_ = true;
  }
}

// Bullet's own bounds pass (updateAabbs) refreshes the awake objects in its array order; the
// course's static objects sleep from the moment they are added (see SyncStandalone), so only
// bodies and the triggers riding on them can be awake. The same updates in the same order,
// without a walk over the whole course.
void PhysicsWorld::UpdateAwakeAabbs() {
  awake_.clear();
  for (Rigidbody* rb : bodies_)
    if (rb->body_ && rb->body_->getBroadphaseHandle() && rb->body_->isActive())
      awake_.push_back(rb->body_.get());
  for (Collider* c : awakeStandalones_)
    if (c->object_ && c->object_->getBroadphaseHandle() && c->object_->isActive())
      awake_.push_back(c->object_.get());
  std::sort(awake_.begin(), awake_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
  });
  for (btCollisionObject* o : awake_) world_->updateSingleAabb(o);
}

void PhysicsWorld::Sync(float dt) {
  if (topologyDirty_) ResolveAttachments();
  if (layersDirty_) {
    layersDirty_ = false;
    shapesChanged_ = true;  // every layer is read again
    for (Rigidbody* rb : bodies_) rb->lastLayer_ = -1;
    for (Collider* c : colliders_) c->lastLayer_ = -1;
  }
  for (Rigidbody* rb : bodies_) SyncBody(*rb, dt);
  SyncStandalones();
}

void PhysicsWorld::SyncStandalones() {
  // Nothing but a write can then have moved a collider off its synced state, and every
  // collider a write moved is on the moved list: the pass costs what moved, not the course.
  const bool onlyWrites = !shapesChanged_ && standaloneLayers_ == GameObject::LayerChanges();
  standaloneLayers_ = GameObject::LayerChanges();
  shapesChanged_ = false;
  Transform::TakeMoved(movedFollowers_);
  if (!onlyWrites) {
    for (Collider* c : standalones_) SyncStandalone(*c);
    return;
  }
  movedColliders_.clear();
  for (TransformFollower* f : movedFollowers_) movedColliders_.push_back(static_cast<Collider*>(f));
  // In the standalone order, as a pass over them all meets them: Bullet's broadphase tree
  // and the order of its pairs follow the order of the updates.
  if (movedColliders_.size() > 1)
    std::sort(movedColliders_.begin(), movedColliders_.end(),
              [](const Collider* a, const Collider* b) { return a->standaloneIndex_ < b->standaloneIndex_; });
  for (Collider* c : movedColliders_)
    if (c->transform().ChainStamp() != c->syncedStamp_) SyncStandalone(*c);
}

void PhysicsWorld::ResolveAttachments() {
  topologyDirty_ = false;
  shapesChanged_ = true;  // new standalone objects, owners changed
  std::vector<std::vector<Collider*>> parts(bodies_.size());
  standalones_.clear();
  bodyTriggers_.clear();
  for (Rigidbody* rb : bodies_) rb->carriesTrigger_ = false;
  for (Collider* c : colliders_) {
    Rigidbody* rb = nullptr;
    for (const Transform* t = &c->transform(); t && !rb; t = t->parent())
      if (Rigidbody* r = t->gameObject().GetComponent<Rigidbody>(); r && r->registered_) rb = r;
    if (c->body_ != rb) contacts_.Forget(c);
    c->body_ = rb;
    const bool standalone = !rb || c->isTrigger_;
    if (standalone && !c->object_) {
      c->object_ = std::make_unique<btCollisionObject>();
      c->object_->setUserIndex(kColliderObject);
      c->object_->setUserPointer(c);
      c->shapeDirty_ = true;
      c->lastLayer_ = -1;
    } else if (!standalone && c->object_) {
      RemoveObject(c->object_.get(), false);
      c->object_.reset();
      if (c->awakeObject_) {
        c->awakeObject_ = false;
        std::erase(awakeStandalones_, c);
      }
    }
    if (standalone) {
      c->standaloneIndex_ = static_cast<int>(standalones_.size());
      standalones_.push_back(c);
      if (rb) {
        bodyTriggers_.push_back(c);
        rb->carriesTrigger_ = true;
      }
      c->transform().Follow(*c);
    } else {
      c->standaloneIndex_ = -1;
      if (c->followed()) c->followed()->Unfollow(*c);
    }
    if (!standalone) {
      const auto idx = std::find(bodies_.begin(), bodies_.end(), rb) - bodies_.begin();
      parts[idx].push_back(c);
    } else {
      c->childIndex_ = -1;
    }
  }
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (parts[i] != bodies_[i]->parts_) {
      for (Collider* c : bodies_[i]->parts_) contacts_.Forget(c);
      bodies_[i]->parts_ = std::move(parts[i]);
      bodies_[i]->partsOnSelf_ =
          std::all_of(bodies_[i]->parts_.begin(), bodies_[i]->parts_.end(),
                      [&](const Collider* c) { return &c->gameObject() == &bodies_[i]->gameObject(); });
      bodies_[i]->partsDirty_ = true;
    }
}

// Two passes: the first reads every body's pose out of Bullet and, for a root object,
// normalises its rotation as the transform write would; the second writes the transforms.
// Each body's square root and division then wait on nothing but its own reads, so the
// bodies' reads overlap, where one pass had each body's write wait on them. The writes
// keep the bodies' order, so a body below another still converts against its new pose.
// The first pass also lists, in the bodies' order, those the sweeps after the step look at:
// what moved faster than its threshold (before any pull-back) or carries a trigger.
void PhysicsWorld::WriteBack() {
  readBack_.resize(bodies_.size());
  movers_.clear();
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody* rb = bodies_[i];
    ReadPose& out = readBack_[i];
    out.moved = false;
    rb->passed_ = false;
    if (!rb->body_) continue;
    btRigidBody& b = *rb->body_;
    const bool fast =
        LongerThan((b.getWorldTransform().getOrigin() - bt::V(rb->prePos_)).length2(), rb->ccdThreshold_);
    if (fast || rb->carriesTrigger_) movers_.push_back(rb);
    if (rb->isKinematic_) continue;
    if (!b.isActive() && !rb->hasMovePos_ && !rb->hasMoveRot_) continue;
    if (fast) ClampFastBody(*rb);
    const float maxW = rb->maxAngularVelocity_;
    const btVector3 w = b.getAngularVelocity();
    if (maxW >= 0 && w.length2() > maxW * maxW) b.setAngularVelocity(w * (maxW / w.length()));
    // The object's pose is the centre's, shifted back by the centre of mass.
    const btTransform& centre = b.getWorldTransform();
    btQuaternion q;
    centre.getBasis().getRotation(q);
    out.position = bt::V(centre(bt::V(-rb->com_)));
    out.root = rb->transform().parent() == nullptr;
    out.rotation = out.root ? bt::Q(q).normalized() : bt::Q(q);
    out.moved = true;
  }
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody* rb = bodies_[i];
    if (!rb->body_) continue;
    Transform& tr = rb->transform();
    const ReadPose& in = readBack_[i];
    if (rb->isKinematic_) {
      if (rb->hasMovePos_) tr.SetPosition(rb->movePos_);
      if (rb->hasMoveRot_) tr.SetRotation(rb->moveRot_);
    } else if (in.moved) {
      if (in.root)
        tr.SetLocalPoseNormalized(in.position, in.rotation);
      else
        tr.SetPositionAndRotation(in.position, in.rotation);
    }
    rb->hasMovePos_ = rb->hasMoveRot_ = false;
    rb->lastPos_ = tr.position();
    rb->lastRot_ = tr.rotation();
    rb->syncedStamp_ = rb->PoseStamp();
  }
}

// Contact hooks that a receiver of some collider behind the object overrides (a body's
// are taken at its sync, and nothing between a sync and the contacts adds a component).
uint8_t PhysicsWorld::ListenersOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyObject) return static_cast<const Rigidbody*>(o->getUserPointer())->listeners_;
  if (o->getUserIndex() != kColliderObject) return 0;
  const auto* c = static_cast<const Collider*>(o->getUserPointer());
  uint8_t hooks = c->gameObject().contactHooks();
  if (const Rigidbody* rb = c->attachedRigidbody()) hooks |= rb->gameObject().contactHooks();
  return hooks;
}

void PhysicsWorld::GatherContacts() {
  btCollisionDispatcher& d = bullet_->dispatcher;
  const int n = d.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    // The tracker drops a pair nobody on either side listens to: most of a pile's pairs.
    if (points == 0 || !(ListenersOf(m->getBody0()) || ListenersOf(m->getBody1()))) continue;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      Collider* a = ColliderOf(m->getBody0(), pt.m_index0);
      Collider* b = ColliderOf(m->getBody1(), pt.m_index1);
      if (!a || !b) continue;
      const bool trigger = a->isTrigger_ || b->isTrigger_;
      if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
      contacts_.Touch(a, b, true, bt::V(pt.getPositionWorldOnB()), bt::V(pt.m_normalWorldOnB),
                      pt.getDistance(), pt.getAppliedImpulse());
    }
  }
  for (const auto& [a, b] : heldPairs_) contacts_.Touch(a, b);
}

}  // namespace engine
