/*
 * Drives the knife's flight. A kick sets the body's velocity and zeroes angleToAdd; each physics
 * step then picks a spin speed, advances quaternionAnglecounter by it and eases the transform
 * toward that angle. Start seeds the counter from the pose, and the spin waits until InitialKick
 * or StartRotation sets rotationStarted. Both stop and totalStop halt the spin, but Go clears only
 * stop.
 */
#include "game/knife/KnifeMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"
#include "game/knife/KnifeConstraints.h"
#include "game/util/Utility.h"

using engine::Quaternion;
using engine::Vector3;

void KnifeMover::Start() {
  Require(myRigid, "myRigid");
  quaternionAnglecounter = transform().eulerAngles().x + quaternionRotspeed - 100;
}

void KnifeMover::FixedUpdate() {
  if (!rotationStarted) return;
  const float dt = engine::Time::fixedDeltaTime();
  const Vector3 rotorUp = rotor ? rotor->up() : transform().up();
  // With the rotor's up axis on the plane x = 0, the sign of testCross.x is the sign of that
  // axis's z, so it is positive while the axis leans forward. Computed before the stop check, it
  // stays current on a stopped knife.
  testCross = Vector3::Cross(rotorUp, Vector3::down()).normalized();
  if (stop || totalStop) return;

  angleToAdd += dt * quaternionRotspeed;
  if (angleToAdd >= maxTaprotationAngletoAdd) angleToAdd = maxTaprotationAngletoAdd;

  if (!cutting) {
    // Full speed holds until the knife has turned the capped angle since the last kick: at 360
    // degrees a second, a cap of 180 takes half a second. While cutting, the whole choice is
    // skipped so the speed set by OnCutting stays.
    if (angleToAdd >= maxTaprotationAngletoAdd && testCross.x > 0) {
      const Vector3 landing = Quaternion::AngleAxis(slowDownAngle, Vector3::right()) * Vector3::down();
      const float d = Vector3::Dot(rotorUp, landing);
      // d is 1 when the rotor's up axis matches the landing direction, which gives the slowest
      // spin, and -1 when it points the opposite way, which gives the fastest.
      quaternionRotspeed = Utility::RemapValues(-1, 1, maxQuaternionRotSpeed, minQuaternionRotspeed, d);
    } else {
      quaternionRotspeed = maxRotationSpeed;
    }
  }

  const Vector3 p = transform().position();
  transform().SetPosition({0, p.y, p.z});
  YRotation = engine::Mathf::Lerp(YRotation, 0, dt * 6.0f);
  quaternionAnglecounter += dt * quaternionRotspeed;
  const Quaternion target = Quaternion::Euler(quaternionAnglecounter, YRotation, 0);
  transform().SetRotation(Quaternion::Lerp(transform().rotation(), target, dt * rotationLerpSpeed));
}

void KnifeMover::Kick(float upwardFactor) {
  if (!myRigid) return;
  if (myRigid->isKinematic()) myRigid->SetIsKinematic(false);
  // Overwriting the velocity makes a kick equally strong whether the knife was rising or falling.
  // With jumpForce 10, a 0.02 s frame and a factor of 1.5, the body leaves at 10.3 up and 5
  // forward.
  myRigid->SetVelocity(Vector3{0, 1, 0.5f} * jumpForce);
  myRigid->AddForce(Vector3{0, 1, 0} * jumpForce * engine::Time::deltaTime() * upwardFactor,
                    engine::ForceMode::VelocityChange);
}

void KnifeMover::InitialKick() {
  cutting = false;
  initCalled = true;
  quaternionRotspeed = maxRotationSpeed;
  angleToAdd = 0;
  if (stop || totalStop) return;
  rotationStarted = true;
  Kick(GlobalDate::bigWeapon ? 1.5f : 1.0f);
  OnKnifeJump.Invoke();
}

void KnifeMover::Go() {
  ignoreContinueRotation = false;
  stop = false;
  cutting = false;
  if (myRigid) {
    myRigid->SetConstraints(KnifeConstraints::kFreeFlight);
    myRigid->SetAngularDrag(0.5f);
  }
  InitialKick();
}

void KnifeMover::Stop() {
  // Keeps a cut that ends after this call from clearing stop again through
  // CuttingOverContinueRotation.
  ignoreContinueRotation = true;
  stop = true;
  if (myRigid) {
    // After death the constraints stay as the death left them.
    if (!gameover || !gameover->MyValue()) myRigid->SetConstraints(KnifeConstraints::kFreeFlight);
  }
  cutting = false;
  if (myRigid) myRigid->SetIsKinematic(false);
}

void KnifeMover::OnCutting() {
  cutting = true;
  quaternionRotspeed = onCutQuaternionRotSpeed;
  if (myRigid) myRigid->SetConstraints(KnifeConstraints::kCutting);
}

void KnifeMover::CuttingOverContinueRotation() {
  if (ignoreContinueRotation) return;
  cutting = false;
  stop = false;
  quaternionRotspeed = minQuaternionRotspeed;
}

void KnifeMover::TapRotate() {
  // The first call after an InitialKick is swallowed, so that kick is not doubled.
  if (initCalled) {
    initCalled = false;
    return;
  }
  quaternionRotspeed = maxRotationSpeed;
  angleToAdd = 0;
  if (stoped) return;
  Kick(1.0f);
}

void KnifeMover::OnITargetReceive(ITargetable* trgt) {
  if (!trgt || std::find(targets.begin(), targets.end(), trgt) != targets.end()) return;
  engine::Transform* t = trgt->GetMyTarget();
  // Only targets within 2 units of the centre line count: x = 1.9 is in, x = 2 is out.
  if (!t || std::fabs(t->position().x) >= 2.0f) return;
  targets.push_back(trgt);
  targetCount = static_cast<int>(targets.size());
}

void KnifeMover::OnGameSuccess() {
  int percentage = 0;
  const int score = ingameScore ? ingameScore->MyValue() : 0;
  // No registered targets means no share to report rather than a division by zero.
  if (score >= 1 && targetCount > 0) {
    // The share is truncated and has no upper clamp: 7 of 8 reports 87.
    percentage = static_cast<int>(static_cast<float>(score) / static_cast<float>(targetCount) * 100.0f);
  }
  if (OnLevelCutPercentage) OnLevelCutPercentage->RaiseInt(percentage);
}

void KnifeMover::NotOnConveyorBeltAnyMore() {
  if (myRigid) myRigid->SetIsKinematic(false);
}

engine::Transform* KnifeMover::GetMyTransform() { return &transform(); }
