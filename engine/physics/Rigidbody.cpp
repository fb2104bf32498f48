/*
 * Holds a body's state and turns forces, torques and direct writes into velocity changes on its
 * Bullet body. Velocities go to Bullet at once when a dynamic body is built, and are otherwise
 * kept in cached fields. Mass and mode changes only set a dirty flag, and poses go to the
 * transform; PhysicsWorld brings both over at its next sync. After each step the world writes
 * simulated poses back to the transform. Enabling registers the body with the world, and disabling
 * saves its velocities before the Bullet objects are freed.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BodyMotionState.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

uint64_t Rigidbody::PartsStamp() const {
  uint64_t s = transform().ChainStamp();
  for (const Collider* c : parts_) s = std::max(s, c->transform().ChainStamp());
  return s;
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  // Set before Add, because the world attaches colliders only to bodies marked registered_. Add
  // just queues the body; body_ stays null until a sync builds it.
  registered_ = true;
  PhysicsWorld::Acquire().Add(this);
}

void Rigidbody::OnDisable() {
  if (!registered_) return;
  // Once body_ is gone the getters fall back on these fields, so the motion must be copied out
  // first.
  if (body_) {
    velocity_ = bt::V(body_->getLinearVelocity());
    angularVelocity_ = bt::V(body_->getAngularVelocity());
  }
  registered_ = false;
  if (PhysicsWorld* w = PhysicsWorld::Instance()) {
    // Remove takes the Bullet body out of the world before body_ is freed below. Release may
    // delete the world, so w must not be used after it.
    w->Remove(this);
    w->Release();
  }
  // The next enable rebuilds against whatever world then exists.
  body_.reset();
  compound_.reset();
  motion_.reset();
}

Vector3 Rigidbody::LinearFactor() const {
  return {constraints_ & FreezePositionX ? 0.0f : 1.0f, constraints_ & FreezePositionY ? 0.0f : 1.0f,
          constraints_ & FreezePositionZ ? 0.0f : 1.0f};
}

Vector3 Rigidbody::AngularFactor() const {
  return {constraints_ & FreezeRotationX ? 0.0f : 1.0f, constraints_ & FreezeRotationY ? 0.0f : 1.0f,
          constraints_ & FreezeRotationZ ? 0.0f : 1.0f};
}

void Rigidbody::SetMass(float m) {
  // The floor keeps the divisions by mass_ in AddForce finite for a zero or negative mass.
  mass_ = m < 1e-7f ? 1e-7f : m;
  modeDirty_ = true;
}

void Rigidbody::SetUseGravity(bool on) {
  if (on == useGravity_) return;
  useGravity_ = on;
  modeDirty_ = true;
  WakeUp();
}

void Rigidbody::SetIsKinematic(bool on) {
  if (on == isKinematic_) return;
  isKinematic_ = on;
  modeDirty_ = true;
  velocity_ = angularVelocity_ = {};
  if (body_) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  // Assigned first: the two setters below mask by the new factors. With FreezePositionY, a
  // velocity of (3, 2, 0) becomes (3, 0, 0).
  constraints_ = c;
  // Frozen axes stop at once, and Bullet's factors keep them stopped.
  SetVelocity(velocity());
  SetAngularVelocity(angularVelocity());
  if (body_) {
    body_->setLinearFactor(bt::V(LinearFactor()));
    body_->setAngularFactor(bt::V(AngularFactor()));
  }
}

// Replaces all three rotation bits and keeps the position ones. Turning it off also clears an axis
// frozen singly: FreezePositionY | FreezeRotationX ends as FreezePositionY.
void Rigidbody::SetFreezeRotation(bool on) {
  SetConstraints(static_cast<RigidbodyConstraints>(
      on ? (constraints_ | FreezeRotation) : (constraints_ & ~static_cast<uint32_t>(FreezeRotation))));
}

Vector3 Rigidbody::velocity() const { return body_ ? bt::V(body_->getLinearVelocity()) : velocity_; }

// Bullet does not mask written velocities by the factors: every write does it here.
void Rigidbody::SetVelocity(Vector3 v) {
  v = Vector3::Scale(v, LinearFactor());
  velocity_ = v;
  if (body_ && !isKinematic_) {
    body_->setLinearVelocity(bt::V(v));
    // A zero velocity is written without waking a sleeping body.
    if (v.sqrMagnitude() > 0) body_->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  return body_ ? bt::V(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  w = Vector3::Scale(w, AngularFactor());
  angularVelocity_ = w;
  if (body_ && !isKinematic_) {
    body_->setAngularVelocity(bt::V(w));
    if (w.sqrMagnitude() > 0) body_->activate(true);
  }
}

void Rigidbody::ApplyVelocityDelta(Vector3 dv) {
  if (isKinematic_) return;
  SetVelocity(velocity() + dv);
}

void Rigidbody::ApplyAngularDelta(Vector3 dw) {
  if (isKinematic_) return;
  SetAngularVelocity(angularVelocity() + dw);
}

Vector3 Rigidbody::position() const { return transform().position(); }
// Writes the transform only; the changed stamp makes the next sync pass it on to Bullet.
void Rigidbody::SetPosition(Vector3 p) { transform().SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(Quaternion q) { transform().SetRotation(q); }

// Only records a target, so a later call before the step replaces it. For a kinematic body the
// write-back after the step moves the transform there and clears the flag.
void Rigidbody::MovePosition(Vector3 p) {
  hasMovePos_ = true;
  movePos_ = p;
}

void Rigidbody::MoveRotation(Quaternion q) {
  hasMoveRot_ = true;
  moveRot_ = q.normalized();
}

Vector3 Rigidbody::centerOfMass() const {
  const PhysicsWorld* w = PhysicsWorld::Instance();
  // com_ is trusted only while no rebuild or attachment change is pending; otherwise the centre is
  // worked out from the hierarchy.
  const bool built = body_ && !partsDirty_ && w && !w->topologyDirty_;
  return built ? com_ : CenterOfMassFromColliders();
}

// Averages the colliders' centroids weighted by volume: volume 1 at x = 0 and volume 3 at x = 4
// give x = 3.
Vector3 Rigidbody::CenterOfMassFromColliders() const {
  const Transform& tr = transform();
  const Quaternion inv = Quaternion::Inverse(tr.rotation());
  float total = 0;
  Vector3 weighted{};
  for (const Collider* c : gameObject().GetComponentsInChildren<Collider>()) {
    if (!c->enabled() || c->isTrigger()) continue;
    // A collider under a nearer body belongs to that body.
    const Rigidbody* owner = nullptr;
    // Disabled bodies are passed over, so their colliders count toward the next enabled body
    // above.
    for (const Transform* t = &c->transform(); t && !owner; t = t->parent())
      if (const Rigidbody* r = t->gameObject().GetComponent<Rigidbody>(); r && r->enabled()) owner = r;
    if (owner != this) continue;
    Vector3 centroid;
    const float volume = c->ShapeVolume(c->transform().lossyScale(), centroid);
    Vector3 wp;
    Quaternion wr;
    c->WorldPose(wp, wr);
    // Undoes the body's rotation and position but not its scale, so the result is in world units,
    // as worldCenterOfMass() expects.
    const Vector3 local = inv * (wp - tr.position()) + (inv * wr) * centroid;
    total += volume;
    weighted += local * volume;
  }
  return total > 1e-12f ? weighted / total : Vector3{};
}

Vector3 Rigidbody::worldCenterOfMass() const {
  return transform().position() + transform().rotation() * centerOfMass();
}

// Each call changes the velocity once, at once. With mass 2 and a step of 0.02, a force of 10 adds
// 0.1 as Force, 0.2 as Acceleration, 5 as Impulse and 10 as VelocityChange.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic_) return;
  const float dt = Time::fixedDeltaTime();
  switch (mode) {
    case ForceMode::Force:
      ApplyVelocityDelta(force * (dt / mass_));
      break;
    case ForceMode::Acceleration:
      ApplyVelocityDelta(force * dt);
      break;
    case ForceMode::Impulse:
      ApplyVelocityDelta(force / mass_);
      break;
    case ForceMode::VelocityChange:
      ApplyVelocityDelta(force);
      break;
  }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
  AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic_) return;
  const float dt = Time::fixedDeltaTime();
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    ApplyAngularDelta(mode == ForceMode::Acceleration ? torque * dt : torque);
    return;
  }
  const Vector3 angularImpulse = mode == ForceMode::Force ? torque * dt : torque;
  // The inertia tensor lives in the Bullet body, so Force and Impulse torques do nothing until it
  // is built; the two modes above don't need it.
  if (!body_) return;
  const btVector3 dw = body_->getInvInertiaTensorWorld() * bt::V(angularImpulse);
  ApplyAngularDelta(bt::V(dw));
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  AddForce(force, mode);
  const Vector3 arm = position - worldCenterOfMass();
  const Vector3 torque = Vector3::Cross(arm, force);
  // The mass-independent modes are scaled by mass so the inertia tensor still applies: an
  // acceleration of 3 on mass 2 turns the body as a force of 6 would.
  if (mode == ForceMode::Force || mode == ForceMode::Impulse)
    AddTorque(torque, mode);
  else if (body_)
    AddTorque(torque * mass_, mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const Vector3 com = worldCenterOfMass();
  const float distance = Vector3::Distance(com, position);
  // A radius of zero or less means no limit and no falloff.
  if (radius > 0 && distance > radius) return;
  // Falls linearly to zero at the edge: distance 4 in radius 10 leaves 0.6 of the force.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  // The modifier lowers the origin for the direction only, tilting the push upward; the falloff
  // still uses the real distance.
  const Vector3 dir = (com - (position - Vector3::up() * upwardsModifier)).normalized();
  AddForce(dir * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
  if (body_) body_->activate(true);
}

void Rigidbody::Sleep() {
  if (body_ && !isKinematic_) {
    // Cleared so that a later wake does not resume the old motion.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
  }
}

}  // namespace engine
