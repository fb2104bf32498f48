// The world's side of keeping Bullet in step with the scene: attachments, shapes, modes,
// direct transform writes.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyMotionState.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

float DampingFor(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

void RelativePose(const Rigidbody& rb, const Collider& part, Vector3& pos, Quaternion& rot) {
  Vector3 wp;
  Quaternion wr;
  part.WorldPose(wp, wr);
  const Quaternion inv = Quaternion::Inverse(rb.transform().rotation());
  pos = inv * (wp - rb.transform().position());
  rot = inv * wr;
}

// Relative poses are rederived from world poses each step; rounding must not read as a move.
bool Near(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() <= 1e-10f; }
bool Near(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) >= 1 - 1e-7f; }

btTransform ComOffset(Vector3 com) { return btTransform(btQuaternion::getIdentity(), bt::V(com)); }

}  // namespace

void PhysicsWorld::ApplyBodyMode(Rigidbody& rb) {
  btRigidBody& b = *rb.body_;
  if (b.isInWorld()) world_->removeRigidBody(&b);
  // Bullet reads a kinematic body's pose from its motion state each step. A dynamic body
  // goes without one: its pose is read straight from Bullet after the step, and Bullet would
  // otherwise work out an interpolated pose for it every step that nothing reads.
  rb.motion_->pose = b.getWorldTransform();
  b.setMotionState(rb.isKinematic_ ? rb.motion_.get() : nullptr);
  if (rb.isKinematic_) {
    b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.setMassProps(0, btVector3(0, 0, 0));
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    const float mass = std::max(rb.mass_, 1e-7f);
    btVector3 inertia(mass, mass, mass);
    if (rb.compound_->getNumChildShapes() == 1 &&
        rb.compound_->getChildTransform(0).getBasis() == btMatrix3x3::getIdentity())
      rb.compound_->getChildShape(0)->calculateLocalInertia(mass, inertia);
    else if (rb.compound_->getNumChildShapes() > 0)
      rb.compound_->calculateLocalInertia(mass, inertia);
    else
      inertia *= 0.1f;
    b.setMassProps(mass, inertia);
  }
  b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  b.updateInertiaTensor();
  if (rb.useGravity_) {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(bt::V(Physics::gravity()));
  } else {
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
  b.setLinearFactor(bt::V(rb.LinearFactor()));
  b.setAngularFactor(bt::V(rb.AngularFactor()));
  b.setSleepingThresholds(Rigidbody::kSleepLinear, Rigidbody::kSleepAngular);
  AddObject(&b, true);
  if (rb.isKinematic_)
    b.setActivationState(DISABLE_DEACTIVATION);
  else
    b.forceActivationState(ACTIVE_TAG);
  b.setDeactivationTime(0);
  rb.modeDirty_ = false;
  rb.lastLayer_ = rb.gameObject().layer();
}

void PhysicsWorld::RebuildBody(Rigidbody& rb) {
  rb.partsDirty_ = false;
  Transform& tr = rb.transform();
  if (!rb.body_) {
    rb.motion_ = std::make_unique<BodyMotionState>();
    rb.compound_ = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1, rb.motion_.get(), rb.compound_.get());
    rb.body_ = std::make_unique<btRigidBody>(info);
    rb.body_->setUserIndex(kBodyObject);
    rb.body_->setUserPointer(&rb);
    rb.body_->setLinearVelocity(bt::V(rb.velocity_));
    rb.body_->setAngularVelocity(bt::V(rb.angularVelocity_));
  }
  // Centre of mass: volume-weighted centroid of the parts.
  float total = 0;
  Vector3 weighted{};
  std::vector<std::pair<Vector3, Quaternion>> poses;
  poses.reserve(rb.parts_.size());
  for (Collider* c : rb.parts_) {
    c->EnsureShape(c->transform().lossyScale());
    Vector3 p;
    Quaternion q;
    RelativePose(rb, *c, p, q);
    c->lastPos_ = p;
    c->lastRot_ = q;
    poses.emplace_back(p, q);
    total += c->volume_;
    weighted += (p + q * c->centroid_) * c->volume_;
  }
  rb.com_ = total > 1e-12f ? weighted / total : Vector3{};
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rb.parts_.size()));
  for (size_t i = 0; i < rb.parts_.size(); ++i) {
    rb.parts_[i]->childIndex_ = static_cast<int>(i);
    compound->addChildShape(bt::T(poses[i].first - rb.com_, poses[i].second), rb.parts_[i]->shape_.get());
  }
  btRigidBody& b = *rb.body_;
  if (b.isInWorld()) world_->removeRigidBody(&b);
  b.setCollisionShape(compound.get());
  b.setUserIndex2(rb.parts_.size() == 1 && IsPlain(rb.parts_[0]->material()) ? kPlainMaterial : 0);
  rb.compound_ = std::move(compound);
  // Keep the body where its transform is, around the new centre.
  const btTransform pose = bt::T(tr.position(), tr.rotation()) * ComOffset(rb.com_);
  b.setWorldTransform(pose);
  b.setInterpolationWorldTransform(pose);
  rb.motion_->pose = pose;
  rb.lastPos_ = tr.position();
  rb.lastRot_ = tr.rotation();
  // Swept once a step moves the body more than half its thinnest size (see ClampFastBody).
  if (rb.compound_->getNumChildShapes() > 0) {
    btVector3 mn, mx;
    rb.compound_->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 half = (mx - mn) * 0.5f;
    const float thin = std::max(1e-3f, std::min({half.x(), half.y(), half.z()}));
    rb.ccdThreshold_ = thin;
  }
  ApplyBodyMode(rb);
}

void PhysicsWorld::SyncBody(Rigidbody& rb, float dt) {
  if (!rb.body_ || rb.partsDirty_) RebuildBody(rb);
  btRigidBody& b = *rb.body_;
  Transform& tr = rb.transform();
  // With nothing in the body's or its parts' chains written since Bullet and the scene last
  // agreed, the pose is the one read then, and no part has moved on the body or been scaled
  // (a shape change marks the parts).
  const uint64_t stamp = rb.PoseStamp();
  const bool untouched = stamp == rb.syncedStamp_;
  const Vector3 p = untouched ? rb.lastPos_ : tr.position();
  const Quaternion q = untouched ? rb.lastRot_ : tr.rotation();
  const bool written = !untouched && !(p == rb.lastPos_ && q == rb.lastRot_);
  if ((written || b.isActive()) && !untouched) {
    for (Collider* c : rb.parts_) {
      if (c->shapeDirty_ || !Near(c->transform().lossyScale(), c->shapeScale_)) {
        rb.partsDirty_ = true;
        break;
      }
      // A part on the body's own object moves only with it (its centre is part of the shape).
      if (&c->transform() == &tr) continue;
      Vector3 rp;
      Quaternion rq;
      RelativePose(rb, *c, rp, rq);
      if (!Near(rp, c->lastPos_) || !Near(rq, c->lastRot_)) {
        rb.partsDirty_ = true;
        break;
      }
    }
    if (rb.partsDirty_) RebuildBody(rb);
  }
  if (rb.modeDirty_) ApplyBodyMode(rb);
  if (rb.gameObject().layer() != rb.lastLayer_) {
    world_->removeRigidBody(&b);
    AddObject(&b, true);
    if (rb.isKinematic_) b.setActivationState(DISABLE_DEACTIVATION);
    rb.lastLayer_ = rb.gameObject().layer();
  }
  // Damping per step depends only on the drags and the step: worked out again on a change.
  if (rb.drag_ != rb.dampedDrag_ || rb.angularDrag_ != rb.dampedAngularDrag_ || dt != rb.dampedStep_) {
    rb.dampedDrag_ = rb.drag_;
    rb.dampedAngularDrag_ = rb.angularDrag_;
    rb.dampedStep_ = dt;
    b.setDamping(DampingFor(rb.drag_, dt), DampingFor(rb.angularDrag_, dt));
  }

  // Only a kinematic body or a written pose goes over to Bullet; a body left alone is
  // where its last step put it.
  if (rb.isKinematic_ || written || rb.hasMovePos_ || rb.hasMoveRot_) {
    const Vector3 tp = rb.hasMovePos_ ? rb.movePos_ : p;
    const Quaternion tq = rb.hasMoveRot_ ? rb.moveRot_ : q;
    const btTransform target = bt::T(tp, tq) * ComOffset(rb.com_);
    if (rb.isKinematic_) {
      rb.motion_->pose = target;
    } else {
      b.setWorldTransform(target);
      b.setInterpolationWorldTransform(target);
      b.activate(true);
    }
    // Bullet has the written pose now: a later sync with nothing written since need not
    // read it again.
    rb.lastPos_ = p;
    rb.lastRot_ = q;
  }
  rb.syncedStamp_ = stamp;
  uint8_t hooks = rb.gameObject().contactHooks();
  if (!rb.partsOnSelf_)
    for (const Collider* c : rb.parts_) hooks |= c->gameObject().contactHooks();
  rb.listeners_ = hooks;
  rb.preStepVelocity_ = bt::V(b.getLinearVelocity());
  rb.prePos_ = bt::V(b.getWorldTransform().getOrigin());
  static_assert(sizeof(btMatrix3x3) == sizeof(rb.preBasis_), "three padded rows");
  std::memcpy(rb.preBasis_, &b.getWorldTransform().getBasis(), sizeof(rb.preBasis_));
}

void PhysicsWorld::SyncStandalone(Collider& c) {
  btCollisionObject& o = *c.object_;
  const int layer = c.gameObject().layer();
  // Nothing written since the last sync: the object is where Bullet has it.
  const uint64_t stamp = c.transform().ChainStamp();
  if (stamp == c.syncedStamp_ && !c.shapeDirty_ && layer == c.lastLayer_ && o.getBroadphaseHandle()) return;
  c.syncedStamp_ = stamp;
  const bool reshape = c.EnsureShape(c.transform().lossyScale());
  Vector3 p;
  Quaternion q;
  c.WorldPose(p, q);
  const bool moved = !(p == c.lastPos_ && q == c.lastRot_);
  const bool readd = reshape || layer != c.lastLayer_ || !o.getBroadphaseHandle();
  if (readd) {
    RemoveObject(&o, false);
    o.setCollisionShape(c.shape_.get());
    o.setUserIndex2(IsPlain(c.material()) ? kPlainMaterial : 0);
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setWorldTransform(bt::T(p, q));
    AddObject(&o, false);
    // Static parts sleep so resting bodies cost nothing against them; a body's trigger
    // stays awake to keep reporting.
    const bool awake = c.body_ != nullptr;
    o.forceActivationState(awake ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (awake != c.awakeObject_) {
      c.awakeObject_ = awake;
      if (awake)
        awakeStandalones_.push_back(&c);
      else
        std::erase(awakeStandalones_, &c);
    }
  } else if (moved) {
    o.setWorldTransform(bt::T(p, q));
    world_->updateSingleAabb(&o);
  }
  c.lastPos_ = p;
  c.lastRot_ = q;
  c.lastLayer_ = layer;
}

}  // namespace engine
