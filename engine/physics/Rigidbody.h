#pragma once
// A simulated body. Its colliders are the solid colliders on its object and on children
// that have no body of their own; the centre of mass is their volume-weighted centroid.
// Velocities are world space (angular in radians per second). Every velocity written here
// honours the frozen axes. Writing the transform teleports the body at the next step.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class PhysicsWorld;
class BodyMotionState;

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);
  bool freezeRotation() const { return (constraints_ & FreezeRotation) == FreezeRotation; }
  void SetFreezeRotation(bool on);
  // Angular speed cap in radians per second (the engine's default is 7).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float v) { maxAngularVelocity_ = v; }

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 w);

  // Pose of the body's object as the simulation has it.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  // Moves to the pose during the next step; a kinematic body sweeps there and pushes
  // what it meets, a dynamic one is placed there.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);

  // Centre of mass in the object's local space and in the world. Until the next physics
  // step has built the body from its colliders (a body added this frame, a collider added
  // or changed since), it is worked out from the colliders on demand, so forces applied at
  // once push from the right centre.
  Vector3 centerOfMass() const;
  Vector3 worldCenterOfMass() const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  // Pushes away from `position` along the line to the centre of mass, scaled by
  // 1 - distance / radius (nothing beyond the radius; a radius of 0 means no falloff). The
  // upward modifier lowers the apparent centre for the direction only.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // Velocity at the start of the last physics step (what a collision started from).
  Vector3 velocityBeforeStep() const { return preStepVelocity_; }

  // Below both speeds (linear m/s, angular rad/s) for the rest time, a body falls asleep.
  // Pieces in a pile keep rocking a little: the angular bound leaves room for that.
  static constexpr float kSleepLinear = 0.8f, kSleepAngular = 1.5f;

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  friend class Collider;

  // Volume-weighted centroid of the solid colliders this body will be made of.
  Vector3 CenterOfMassFromColliders() const;
  Vector3 LinearFactor() const;
  Vector3 AngularFactor() const;
  void ApplyVelocityDelta(Vector3 dv);
  void ApplyAngularDelta(Vector3 dw);

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = None;
  float maxAngularVelocity_ = 7;
  // Kept here while the body is out of the world (inactive object).
  Vector3 velocity_{}, angularVelocity_{};
  Vector3 com_{};

  std::unique_ptr<BodyMotionState> motion_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> parts_;  // solid colliders in compound child order
  bool partsOnSelf_ = true;       // every part is on this object (shares its transform)
  bool carriesTrigger_ = false;   // a trigger collider rides on the body
  bool registered_ = false;
  bool partsDirty_ = true;
  bool modeDirty_ = true;  // kinematic, mass or gravity changed
  // The transform's pose when Bullet and the scene last agreed (written back after a step,
  // or handed to Bullet by a sync), to spot direct writes. It is the transform's pose
  // whenever the pose stamp still reads syncedStamp_.
  Vector3 lastPos_{};
  Quaternion lastRot_{};
  int lastLayer_ = -1;
  bool hasMovePos_ = false, hasMoveRot_ = false;
  Vector3 movePos_{};
  Quaternion moveRot_{};
  // Velocity and centre-of-mass pose before the current step (relative velocities, sweeps).
  Vector3 preStepVelocity_{};
  Vector3 prePos_{};
  // Rows of the rotation then, each padded to four floats as Bullet keeps them (one copy);
  // made a quaternion only for the few bodies the sweeps look at.
  alignas(16) float preBasis_[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  float ccdThreshold_ = 1e30f;
  // This step's pull-back pass let the body be; its trigger candidates start at passBegin_.
  bool passed_ = false;
  size_t passBegin_ = 0;
  // Contact hooks of this object's and its parts' receivers, as of the last sync.
  uint8_t listeners_ = 0;
  // Drags and step the Bullet body's damping was last set for (-1: never).
  float dampedDrag_ = -1, dampedAngularDrag_ = -1, dampedStep_ = -1;
  uint64_t syncedStamp_ = 0;  // PoseStamp() when Bullet and the scene last agreed
  // The largest chain stamp of the body's transform and its parts': read for every body
  // at every sync and write-back, so the common case (all parts on this object) is inline.
  uint64_t PoseStamp() const { return partsOnSelf_ ? transform().ChainStamp() : PartsStamp(); }
  uint64_t PartsStamp() const;
};

}  // namespace engine
